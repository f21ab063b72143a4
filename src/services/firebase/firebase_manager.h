#pragma once

#include "sdk/firebase_sdk.h"
#include "services/init_status.h"
#include "services/run_long_component.h"

namespace rq::Norvo::FirebaseSystem {

/// Runs Firebase's dependency check, once and as soon as it wakes, for the services that build on it. A check that has
/// not answered in `kStartUpSeconds` counts as failed.
class FirebaseManager final : public RunLongComponent<FirebaseManager> {
 public:
  /// The instance, made now if there is none.
  static Ref<FirebaseManager> Instance();
  /// Null unless the start-up has succeeded.
  static std::shared_ptr<const FirebaseSdk::App> App() { return Instance()->firebaseApp; }

  /// The SDK's check, which logs its own outcome. One that cannot be started yields `UnavailableOther`.
  static Task<FirebaseSdk::DependencyStatus> CheckAndFixDependenciesAsync();

  /// Starts the check; only the first call counts.
  void Init();
  InitStatus GetInitStatus() const { return init.Status(); }
  WaitToken<InitStatus> GetWaitTokenInit() const { return init.Token(); }

 private:
  void OnBecameInstance() override { Init(); }

  Timeline Check();
  bool Conclude(const Task<FirebaseSdk::DependencyStatus>& check);

  std::shared_ptr<const FirebaseSdk::App> firebaseApp;
  InitProgress init{"FirebaseManager"};
};

}  // namespace rq::Norvo::FirebaseSystem

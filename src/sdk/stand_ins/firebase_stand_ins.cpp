#include <mutex>

#include "base/immortal.h"
#include "base/log.h"
#include "sdk/firebase_remote_config_sdk.h"
#include "sdk/firebase_sdk.h"
#include "sdk/stand_ins/sdk_thread.h"
#include "sdk/stand_ins/steering.h"

namespace rq {
namespace {

// A task that ends on the stand-ins' thread as the setting `key` asks; `succeed` gives it its result.
template <class T>
Task<T> SteeredTask(const std::string& key, std::function<void(const TaskSource<T>&)> succeed) {
  using enum Steering::Outcome;
  const TaskSource<T> source;
  // The outcome is read at the call, so changing the setting later does not alter a task under
  // way. The lambda owns copies of the source and the key, as it runs after this function has
  // returned.
  SdkThread::Post([=, outcome = Steering::OutcomeOf(key)] {
    if (outcome == Succeed) succeed(source);
    if (outcome == Cancel) source.SetCanceled();
    if (outcome == Fault) {
      source.SetException(std::make_exception_ptr(FirebaseError("The stand-in faults, as " + key + " asks")));
    }
  });
  return source.GetTask();
}

/// Answers as the settings under "sdk.firebase" ask.
class FirebaseStandIn final : public FirebaseSdk {
 public:
  Task<DependencyStatus> CheckAndFixDependencies() override {
    // This setting says what the check finds, and "sdk.firebase.check" whether it gets that far. A
    // cancelled or faulted task never delivers the status.
    const auto status = Steering::Choice("sdk.firebase.dependencies", DependencyStatus::Available);
    return SteeredTask<DependencyStatus>("sdk.firebase.check", [=](const auto& task) { task.SetResult(status); });
  }

  std::shared_ptr<const App> DefaultApp() override { return app; }

 private:
  std::shared_ptr<const App> app = std::make_shared<App>(App{"stand-in"});
};

/// Fetches the values under "sdk.remoteConfig" from the settings.
class RemoteConfigStandIn final : public FirebaseRemoteConfigSdk {
 public:
  Task<> Fetch(std::chrono::minutes cacheExpiry) override {
    // The expiry only reaches the log; it does not make a fetch end differently.
    Log::Info("[Remote Config] fetch, cache expiry {} min", cacheExpiry.count());
    return SteeredTask<void>("sdk.remoteConfig.fetch", [](const auto& task) { task.SetResult(); });
  }

  // Has a setting of its own and does not follow how the last Fetch ended, so a test that faults
  // the fetch must set the status as well.
  FetchStatus LastFetchStatus() const override {
    return Steering::Choice("sdk.remoteConfig.status", FetchStatus::Success);
  }

  FailureReason LastFailureReason() const override {
    return Steering::Choice("sdk.remoteConfig.failureReason", FailureReason::Error);
  }

  Task<> Activate() override {
    return SteeredTask<void>("sdk.remoteConfig.activate", [this](const auto& task) {
      const std::scoped_lock lock(mutex);
      // Replaces the values as a whole: a key that is no longer in the setting disappears. They
      // are looked up when the task runs, not when Activate is called.
      active = Settings::Find("sdk.remoteConfig.values").value_or(Data());
      task.SetResult();
    });
  }

  bool HasKey(const std::string& key) const override { return Find(key).has_value(); }
  // For a key without a value, value() throws std::bad_optional_access, here and in the readers
  // below.
  bool Boolean(const std::string& key) const override { return Find(key).value().Bool(); }
  std::int64_t Integer(const std::string& key) const override { return Find(key).value().Integer(); }
  double Number(const std::string& key) const override { return Find(key).value().Number(); }
  std::string Text(const std::string& key) const override { return Find(key).value().Text(); }

 private:
  std::optional<Data> Find(const std::string& key) const {
    const std::scoped_lock lock(mutex);
    const Data* value = active.Find(key);
    // Hands out a copy, because an Activate could replace what the pointer refers to as soon as
    // the lock is released.
    return value ? std::optional(*value) : std::nullopt;
  }

  mutable std::mutex mutex;
  Data active;
};

}  // namespace

FirebaseSdk& FirebaseSdk::Instance() { return Immortal<FirebaseStandIn>(); }

FirebaseRemoteConfigSdk& FirebaseRemoteConfigSdk::Instance() { return Immortal<RemoteConfigStandIn>(); }

}  // namespace rq

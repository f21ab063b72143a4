#pragma once

#include <utility>
#include <vector>

#include "services/boxed_value.h"
#include "services/init_status.h"
#include "services/run_long_component.h"

namespace rq::Norvo::RemoteConfigSystem {

class RemoteConfigService;

BOOST_DEFINE_ENUM_CLASS(FetchConfigStatus, NotFetch, Fetching, FetchSuccess, FetchFailed)

/// Values that can be tuned from afar. Each is its local default until the run's one fetch has succeeded.
class RemoteConfigManager final : public RunLongComponent<RemoteConfigManager> {
 public:
  using Defaults = std::vector<std::pair<std::string, BoxedValue>>;

  /// Declares a key, its type and its default, with or without an instance. Refuses a null value and a known key.
  static bool AddDefaultConfig(const std::string& configKey, BoxedValue defaultConfigValue);
  static void AddDefaultConfigCollection(const Defaults& defaults);
  /// Forgets every default and every value handed out first.
  static void SetDefaultConfigCollection(const Defaults& defaults);
  static void RemoveDefaultConfig(const std::string& configKey);

  /// A value read after the fetch stays for the run. Throws `KeyNotFoundError` for a key without a default, and
  /// `InvalidCastError` when its default is no `T`.
  template <class T>
  static T GetValue(const std::string& configKey) {
    return std::get<T>(GetValueLike(configKey, BoxedValue(std::in_place_type<T>)));
  }

  /// Starts the fetch, or gives the token of the one that was started.
  static WaitToken<FetchConfigStatus> FetchConfig();
  static FetchConfigStatus GetFetchConfigStatus();
  static WaitToken<FetchConfigStatus> GetWaitTokenFetchConfig();
  /// After a time-out its result is `NotFetch` or `Fetching`.
  static WaitToken<FetchConfigStatus> GetWaitTokenFetchConfig(float secondsTimeout);

  /// Starts the back end; only the first call counts.
  void Init();
  static InitStatus GetInitStatus();
  static WaitToken<InitStatus> GetWaitTokenInit();

  void Describe(Fields& fields) override;

 private:
  static BoxedValue GetValueLike(const std::string& configKey, const BoxedValue& like);

  void OnInstanceStart() override { Init(); }
  Timeline StartUp();

  Ref<RemoteConfigService> remoteConfigService;
  bool autoFetchConfig = true;
};

}  // namespace rq::Norvo::RemoteConfigSystem

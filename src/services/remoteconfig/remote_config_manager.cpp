/*
 * Serves typed configuration values from local defaults and, once a fetch has succeeded, from a
 * remote back end. `StartUp` initializes the back end and may call `FetchConfig`, whose outcome
 * goes through `OnFetched` to `EndFetch`; `GetValueLike` reads the resulting status to choose the
 * source. The maps, statuses and tokens sit in one `RunState` outside the component, so defaults
 * can be declared before an instance exists.
 */
#include "services/remoteconfig/remote_config_manager.h"

#include <map>

#include "base/errors.h"
#include "base/immortal.h"
#include "services/remoteconfig/remote_config_service.h"
#include "services/service_waits.h"

namespace rq::Norvo::RemoteConfigSystem {
namespace {

using enum FetchConfigStatus;

struct RunState {
  InitProgress init{"RemoteConfigManager"};
  FetchConfigStatus fetchStatus = NotFetch;
  WaitToken<FetchConfigStatus> wtFetchConfig;
  std::map<std::string, BoxedValue> defaultConfig;
  // Values read since the fetch succeeded. A key enters on its first read and keeps that value
  // until its default is removed or the defaults are replaced.
  std::map<std::string, BoxedValue> finalConfig;
};

RunState& Run() { return Immortal<RunState>(); }

// The status is set before the token finishes, so that whoever the token wakes can read remote
// values at once.
void EndFetch(FetchConfigStatus status) {
  Run().fetchStatus = status;
  Run().wtFetchConfig.SetResult(status);
}

void OnFetched(const WaitToken<bool>& fetched) {
  if (Succeeded(fetched)) {
    Log::Info("RemoteConfigManager fetch success");
    EndFetch(FetchSuccess);
  } else {
    Log::Error("RemoteConfigManager fetch failed");
    EndFetch(FetchFailed);
  }
}

}  // namespace

bool RemoteConfigManager::AddDefaultConfig(const std::string& configKey, BoxedValue defaultConfigValue) {
  if (IsNull(defaultConfigValue)) {
    Log::Error("Default config value cannot null: {}", configKey);
    return false;
  }
  // `try_emplace` leaves an existing entry as it is, so the first declaration of a key wins.
  const bool added = Run().defaultConfig.try_emplace(configKey, std::move(defaultConfigValue)).second;
  if (!added) Log::Error("ConfigKey already exists in list default config: {}", configKey);
  return added;
}

void RemoteConfigManager::AddDefaultConfigCollection(const Defaults& defaults) {
  for (const auto& [key, value] : defaults) AddDefaultConfig(key, value);
}

void RemoteConfigManager::SetDefaultConfigCollection(const Defaults& defaults) {
  Run().defaultConfig.clear();
  // A value left here would outlast its old default and hide the new one after a fetch.
  Run().finalConfig.clear();
  AddDefaultConfigCollection(defaults);
}

void RemoteConfigManager::RemoveDefaultConfig(const std::string& configKey) {
  Run().defaultConfig.erase(configKey);
  Run().finalConfig.erase(configKey);
}

BoxedValue RemoteConfigManager::GetValueLike(const std::string& configKey, const BoxedValue& like) {
  const auto declared = Run().defaultConfig.find(configKey);
  if (declared == Run().defaultConfig.end()) {
    throw KeyNotFoundError("The default value has not been declared for this key: " + configKey);
  }
  const BoxedValue& fallback = declared->second;
  // Compared before a source is chosen, so that a wrong type fails on the first read and not only
  // once remote values arrive. It also ensures that `std::get` in `GetValue` finds the kind it
  // asks for.
  if (fallback.index() != like.index()) {
    throw InvalidCastError(fmt::format("Incorrect value type of key: {}  -  The type declared in default is: {}",
                                       configKey, TypeNameOf(fallback)));
  }
  // Not stored in `finalConfig`, where it would hide the remote value once the fetch succeeds.
  if (Run().fetchStatus != FetchSuccess) return fallback;

  // The entry starts as the default and is replaced on the first read only. With a default of 20
  // and a remote 45, that read stores 45 and later ones return it without asking the back end; a
  // key with no remote value settles on 20.
  const auto [entry, isFirstRead] = Run().finalConfig.try_emplace(configKey, fallback);
  if (isFirstRead && Instance() && Instance()->remoteConfigService) {
    entry->second = Instance()->remoteConfigService->TryGetValue(configKey, like).value_or(fallback);
  }
  return entry->second;
}

WaitToken<FetchConfigStatus> RemoteConfigManager::FetchConfig() {
  if (!Instance() || !Instance()->remoteConfigService) {
    Log::Error(Instance() ? "FetchConfigManager remoteConfigService is null" : "FetchConfigManager Instance not exist");
    return WaitToken<FetchConfigStatus>::CreateHasResulted(FetchFailed);
  }
  // Only `NotFetch` starts a fetch, so a failed one is not tried again and later callers get the
  // finished token.
  if (Run().fetchStatus == NotFetch) {
    // Set before the back end is called: if `OnFetched` runs during that call, its final status
    // must not be overwritten with `Fetching`.
    Run().fetchStatus = Fetching;
    Log::Info("RemoteConfigManager fetching...");
    if (!Log::Guard([] { Instance()->remoteConfigService->FetchConfig().OnFinish(OnFetched); })) EndFetch(FetchFailed);
  }
  return Run().wtFetchConfig;
}

FetchConfigStatus RemoteConfigManager::GetFetchConfigStatus() { return Run().fetchStatus; }

WaitToken<FetchConfigStatus> RemoteConfigManager::GetWaitTokenFetchConfig() { return Run().wtFetchConfig; }

WaitToken<FetchConfigStatus> RemoteConfigManager::GetWaitTokenFetchConfig(float secondsTimeout) {
  return WithTimeOut<FetchConfigStatus>(Run().wtFetchConfig, secondsTimeout, GetFetchConfigStatus);
}

void RemoteConfigManager::Init() {
  if (Run().init.Begin()) StartTimeline(StartUp());
}

InitStatus RemoteConfigManager::GetInitStatus() { return Run().init.Status(); }

WaitToken<InitStatus> RemoteConfigManager::GetWaitTokenInit() { return Run().init.Token(); }

void RemoteConfigManager::Describe(Fields& fields) {
  fields("remoteConfigService", remoteConfigService);
  fields("autoFetchConfig", autoFetchConfig);
}

Timeline RemoteConfigManager::StartUp() {
  if (!remoteConfigService) {
    Log::Error("RemoteConfigManager init failed: remoteConfigService is null");
    Run().init.Finish(false);
    co_return;
  }
  // Starts as a finished false, so if `Initialize` throws, the wait below has nothing to wait for
  // and the start-up counts as failed.
  auto started = WaitToken<bool>::CreateHasResulted(false);
  Log::Guard([&] { started = remoteConfigService->Initialize(); });
  co_await started;
  const bool succeeded = Succeeded(started);
  Log::Info("RemoteConfigManager init {}", succeeded ? "success" : "failed");
  Run().init.Finish(succeeded);
  if (succeeded && autoFetchConfig) FetchConfig();
}

}  // namespace rq::Norvo::RemoteConfigSystem

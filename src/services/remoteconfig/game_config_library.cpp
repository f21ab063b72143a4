/*
 * Declares the game's tunable values with their local defaults and gives each a typed getter over
 * `RemoteConfigManager`. `AutoInitGameConfigManager` must run before the getters, since reading a
 * key without a default throws. `WatchFetch` only observes and logs the fetch; no getter waits for
 * it.
 */
#include "services/remoteconfig/game_config_library.h"

#include "core/norvo_rx.h"
#include "core/waits/frame_waits.h"
#include "services/remoteconfig/remote_config_manager.h"

namespace rq::GameConfigLibrary {
namespace {

using Norvo::RemoteConfigSystem::FetchConfigStatus;
using Norvo::RemoteConfigSystem::RemoteConfigManager;
using enum FetchConfigStatus;

constexpr const char* kGameConfigId = "game_config_id";
constexpr const char* kInterInterval = "inter_interval";
constexpr const char* kInterIntervalFromRewarded = "inter_interval_from_rewarded";
constexpr const char* kAoaInterval = "aoa_interval";
constexpr const char* kAoaNumberOpenApp = "aoa_condition_number_open_app";
constexpr const char* kInterNumberFinishMiniGame = "inter_condition_number_finish_mini_game";

// The first limit bounds the wait for the fetch to start, the second the wait for it to end.
// Passing either ends only the watching, not the fetch.
constexpr double waitStartFetchConfigTimeOut = 60;
constexpr double kWaitFetchConfigTimeOut = 5;

bool StatusIs(FetchConfigStatus status) { return RemoteConfigManager::GetFetchConfigStatus() == status; }

// Ends when the status has changed or the time is up, without saying which, so `WatchFetch` tests
// the status again after each wait.
Timeline WhileStatusIs(FetchConfigStatus status, double atMostSeconds) {
  const double end = Time::UnscaledNow() + atMostSeconds;
  while (StatusIs(status) && Time::UnscaledNow() < end) co_await NextFrame();
}

Timeline WatchFetch() {
  Log::Info("GameConfigManager.Init - Wait RemoteConfigManager start fetch");
  co_await Norvo::Frames(5);
  co_await WhileStatusIs(NotFetch, waitStartFetchConfigTimeOut);
  if (StatusIs(NotFetch)) {
    Log::Error("GameConfigManager.Init - Wait RemoteConfigManager start fetch -> timeout");
    co_return;
  }
  // A fetch that is already over makes this wait end at once.
  co_await WhileStatusIs(Fetching, kWaitFetchConfigTimeOut);
  if (StatusIs(Fetching)) Log::Error("GameConfigManager.Init - Wait RemoteConfigManager fetch timeout");
  if (StatusIs(FetchFailed)) Log::Error("GameConfigManager.Init - RemoteConfigManager fetch failed");
  if (StatusIs(FetchSuccess)) Log::Info("GameConfigManager.Init - RemoteConfigManager fetch success");
}

}  // namespace

void AutoInitGameConfigManager() {
  Log::Info("GameConfigManager.Init - Add default config to remote config");
  // The type of each default fixes what its getter must ask for: 30 is held as `std::int32_t`, so
  // `GetValue<int>` works and `GetValue<float>` would throw. The literal "local" becomes a string,
  // since the variant does not turn a pointer into a `bool`.
  const RemoteConfigManager::Defaults defaultConfigForRemoteConfig{
      {kGameConfigId, "local"}, {kInterInterval, 30},   {kInterIntervalFromRewarded, 20},
      {kAoaInterval, 20},       {kAoaNumberOpenApp, 2}, {kInterNumberFinishMiniGame, 1},
  };
  RemoteConfigManager::AddDefaultConfigCollection(defaultConfigForRemoteConfig);
  NorvoRx::RunCoroutine(WatchFetch());
}

std::string GameConfigId() { return RemoteConfigManager::GetValue<std::string>(kGameConfigId); }

int InterInterval() { return RemoteConfigManager::GetValue<int>(kInterInterval); }

int InterIntervalFromRewarded() { return RemoteConfigManager::GetValue<int>(kInterIntervalFromRewarded); }

int AoaInterval() { return RemoteConfigManager::GetValue<int>(kAoaInterval); }

int Aoa_Condition_NumberOpenApp() { return RemoteConfigManager::GetValue<int>(kAoaNumberOpenApp); }

int Inter_Condition_NumberFinishMiniGame() { return RemoteConfigManager::GetValue<int>(kInterNumberFinishMiniGame); }

}  // namespace rq::GameConfigLibrary

/*
 * Carries the launch from the first frames to the main menu as a single timeline, one awaited step
 * at a time. The services' wait tokens are taken before the first step and awaited only near the
 * end, so the steps between use up the same time. A second timeline, held in
 * `progressorRunningFakeCr`, moves the progress bar by the clock alone. The player's data and the
 * analytics come after the services' waits, and the scene change is last.
 */
#include "shell/boot/boot_game.h"

#include "base/invariant.h"
#include "base/settings.h"
#include "core/waits/frame_waits.h"
#include "economy/player/open_game_di.h"
#include "games/scene_define.h"
#include "savegame/save_game.h"
#include "sdk/attribution_sdk.h"
#include "services/ads/applovin/app_lovin_ads_service.h"
#include "services/analytics/analytics_log_event_library.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/analytics_set_user_property.h"
#include "services/firebase/firebase_manager.h"
#include "services/remoteconfig/game_config_library.h"
#include "services/remoteconfig/remote_config_manager.h"
#include "shell/boot/frame_rate_optimizer.h"
#include "ui/progress/progressor.h"
#include "ui/transitions/scene_transitioner.h"

namespace rq {
namespace {

namespace OpenGameDI = DataSystem::OpenGame::OpenGameDI;

// `Optimize` changes nothing while the refresh rate still reads 0, so a few frames pass before it
// is called.
constexpr int kFramesBeforeRefreshRate = 5;
constexpr float kProgressSeconds = 7;
constexpr float kRemoteConfigSeconds = 3;
constexpr double kPauseSeconds = 1;

}  // namespace

void BootGame::Describe(Fields& fields) {
  fields("sceneTransitioner", sceneTransitioner);
  fields("appLovinAdsService", appLovinAdsService);
  fields("listObjectAfterAskATT", listObjectAfterAskATT);
  fields("iapManager", iapManager);
}

Timeline BootGame::Timeline() {
  // The services' waits run from the start, beside the consent's, so that silent ones cost their longest wait once.
  const SdkWaits sdk = StartSdkWaits();
  co_await Init();
  co_await ShowUI();
  SetCustomHostAppsflyer();
  // The pause before the delayed objects runs beside the ad step, so that a silent SDK costs its own wait and no more.
  RealSeconds pause(kPauseSeconds);
  co_await AskATT();
  RunProgressFake();
  // `pause` is lent by reference and lives in this timeline's frame. If the ad step took 0.4 s,
  // about 0.6 s of it remain; after a longer step than 1 s, none.
  co_await ActiveListObjectAfterAskATT(pause);
  co_await WaitForSdk(sdk);
  InitUserData();
  EnableIAPManager();
  // Must follow `InitUserData`, which logs in and raises the open count, since retention is read
  // here.
  SomeAnalytics();
  // Services that are ready early leave the bar where it stands, about 0.57 after 4 s.
  StopRunProgressFake();
  LoadNextScene();
}

Timeline BootGame::Init() {
  co_await Norvo::Frames(kFramesBeforeRefreshRate);
  Norvo::Utilities::FrameRateOptimizer::Optimize();
}

Timeline BootGame::ShowUI() {
  const auto window = sceneTransitioner->Window();
  window->Open();
  co_await Until([&] { return window->IsOpened(); });
}

void BootGame::SetCustomHostAppsflyer() {
  const std::string appsflyerCustomHost = Settings::Text("attribution.customHost");
  // A blank setting leaves the SDK's host untouched.
  if (!Invariant::Trim(appsflyerCustomHost).empty()) AttributionSdk::Instance().SetHost("", appsflyerCustomHost);
}

Timeline BootGame::AskATT() { co_await appLovinAdsService->InitializeFromExternal(); }

void BootGame::RunProgressFake() {
  // Ends an earlier run first, so that two timelines never drive the bar together.
  StopRunProgressFake();
  progressorRunningFakeCr = StartTimeline(FillProgressBar());
}

Timeline BootGame::FillProgressBar() {
  // Unscaled time keeps the bar moving whatever the game's time scale. At 3.5 s it is set to 0.5;
  // the loop ends at 7 s without ever writing a full 1.
  for (float elapsed = 0; elapsed < kProgressSeconds; elapsed += Time::UnscaledDelta()) {
    sceneTransitioner->Progressor()->SetValueAndAnimateValue(elapsed / kProgressSeconds);
    co_await EndOfFrame();
  }
}

Timeline BootGame::ActiveListObjectAfterAskATT(RealSeconds& pause) {
  co_await pause;
  for (const Ref<GameObject> object : listObjectAfterAskATT) object->SetActive(true);
  co_await EndOfFrame();
}

BootGame::SdkWaits BootGame::StartSdkWaits() {
  return {
      .firebase = Norvo::FirebaseSystem::FirebaseManager::Instance()->GetWaitTokenInit(),
      .analytics = Norvo::AnalyticsSystem::AnalyticsManager::Instance()->GetWaitTokenInit(),
      .remoteConfig = Norvo::RemoteConfigSystem::RemoteConfigManager::GetWaitTokenFetchConfig(kRemoteConfigSeconds)};
}

// Awaiting in turn costs no extra time, as the waits already run: if they end 2, 5 and 3 s after
// the start, this is over at 5 s. The results are dropped, so a failed service does not stop the
// boot.
Timeline BootGame::WaitForSdk(SdkWaits sdk) {
  co_await sdk.firebase;
  co_await sdk.analytics;
  co_await sdk.remoteConfig;
  Log::Info("GameConfigId: {}", GameConfigLibrary::GameConfigId());
}

void BootGame::InitUserData() {
  SaveGame::Login();
  OpenGameDI::IncreaseNumberOfTimeOpenGame();
}

void BootGame::EnableIAPManager() const {
  if (iapManager) iapManager->SetActive(true);
}

void BootGame::SomeAnalytics() {
  AnalyticsSetUserProperty::SetAll();
  AnalyticsLogEventLibrary::OpenApp();
  Log::Info("Retention: {}", OpenGameDI::GetRetention());
}

void BootGame::LoadNextScene() const {
  // Taken before the load is asked for, so the load itself is not counted. The field is static and
  // outlives this component.
  lastRealtimeLoadFirstScene = static_cast<float>(Time::RealNow());
  sceneTransitioner->LoadSceneAsync(SceneDefine::MAIN_MENU);
}

}  // namespace rq

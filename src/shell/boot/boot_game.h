#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "services/init_status.h"
#include "services/remoteconfig/remote_config_manager.h"

namespace rq {
namespace Norvo::AdsSystem::AdsServices::AppLovin {
class AppLovinAdsService;
}  // namespace Norvo::AdsSystem::AdsServices::AppLovin
namespace Norvo::SceneTransitionerSystem {
class SceneTransitioner;
}  // namespace Norvo::SceneTransitionerSystem

/// Brings the game from launch to the hub: consent, the services, the player's data. The consent window waits for the
/// player; each service that it waits for gives up its start-up after `kStartUpSeconds`, and the remote configuration
/// after 3 s. Those waits all run from the start, side by side, and the second before the delayed objects runs beside
/// the ad step.
class BootGame final : public Component {
 public:
  /// Real seconds from launch to when the hub began to load.
  static inline float lastRealtimeLoadFirstScene = -999;

  void Describe(Fields& fields) override;

 private:
  void Start() override { StartTimeline(Timeline()); }

  rq::Timeline Timeline();
  static rq::Timeline Init();
  rq::Timeline ShowUI();
  static void SetCustomHostAppsflyer();
  rq::Timeline AskATT();
  void RunProgressFake();
  rq::Timeline FillProgressBar();
  /// Switches the objects on once `pause`, which began with the ad step, is over.
  rq::Timeline ActiveListObjectAfterAskATT(RealSeconds& pause);
  /// What the boot waits for from the outside services, each of which gives up by itself.
  struct SdkWaits {
    WaitToken<Norvo::InitStatus> firebase;
    WaitToken<Norvo::InitStatus> analytics;
    WaitToken<Norvo::RemoteConfigSystem::FetchConfigStatus> remoteConfig;
  };
  static SdkWaits StartSdkWaits();
  static rq::Timeline WaitForSdk(SdkWaits sdk);
  static void InitUserData();
  void EnableIAPManager() const;
  static void SomeAnalytics();
  void StopRunProgressFake() const { progressorRunningFakeCr.Stop(); }
  void LoadNextScene() const;

  Ref<Norvo::SceneTransitionerSystem::SceneTransitioner> sceneTransitioner;
  Ref<Norvo::AdsSystem::AdsServices::AppLovin::AppLovinAdsService> appLovinAdsService;
  std::vector<Ref<GameObject>> listObjectAfterAskATT;  ///< Switched on once consent is settled.
  Ref<GameObject> iapManager;
  TimelineHandle progressorRunningFakeCr;
};

}  // namespace rq

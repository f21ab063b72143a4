/*
 * Makes the ads types known to the engine by name. The names match the class names without their
 * namespaces, but each string is written out apart from its template argument, so renaming a class
 * does not change the name it is registered under.
 */
#include "services/ads/install.h"

#include "engine/assets/types.h"
#include "services/ads/admob/admob_ads_service.h"
#include "services/ads/ads_manager.h"
#include "services/ads/applovin/app_lovin_ads_service.h"
#include "services/ads/fake/fake_ads_service.h"
#include "services/ads/fake/fake_ads_views.h"
#include "services/ads/rules/add_coin_button.h"
#include "services/ads/rules/ads_conditions.h"
#include "services/ads/rules/auto_show_app_open_ads.h"
#include "services/ads/rules/auto_show_banner_ads.h"
#include "services/ads/rules/auto_show_mrec_ads.h"
#include "services/ads/rules/record_total_ads_watched.h"
#include "services/ads/rules/toast_when_show_reward_ads_failed.h"
#include "services/ads/widgets/native_panel.h"
#include "services/ads/widgets/showing_ads_overlay.h"

namespace rq {

void InstallAds() {
  using namespace Norvo::AdsSystem;
  using namespace AdsServices;
  Types::Register<AdsManager>("AdsManager");
  Types::Register<NativePanel>("NativePanel");
  Types::Register<ShowingAdsOverlay>("ShowingAdsOverlay");
  Types::Register<ShowingAdsOverlayUI>("ShowingAdsOverlayUI");

  // The networks live in namespaces of their own inside `AdsServices`, hence the qualified types;
  // the registered names leave that part out.
  Types::Register<Admob::AdmobAdsService>("AdmobAdsService");
  Types::Register<AppLovin::AppLovinAdsService>("AppLovinAdsService");
  Types::Register<Fake::FakeAdsService>("FakeAdsService");
  // `FakeAdsChoiceUI`, the base of two of these views, is not registered: it has a pure virtual
  // member and can't be created by itself.
  Types::Register<Fake::FakeAdsAppOpenUI>("FakeAdsAppOpenUI");
  Types::Register<Fake::FakeAdsBannerUI>("FakeAdsBannerUI");
  Types::Register<Fake::FakeAdsFullScreenUI>("FakeAdsFullScreenUI");

  Types::Register<AdsConditionNumberTimeOpenGame>("AdsConditionNumberTimeOpenGame");
  Types::Register<AdsConditionRemovedAdsForever>("AdsConditionRemovedAdsForever");
  Types::Register<AOAConditionNumberTimeOpenGame>("AOAConditionNumberTimeOpenGame");
  Types::Register<AOAConditionTime>("AOAConditionTime");
  Types::Register<InterConditionNumberFinishMiniGame>("InterConditionNumberFinishMiniGame");
  Types::Register<InterstitialConditionTime>("InterstitialConditionTime");

  // A further rule goes in with its header above and a line here.
  Types::Register<AddCoinButton>("AddCoinButton");
  Types::Register<AutoShowAppOpenAds>("AutoShowAppOpenAds");
  Types::Register<AutoShowBannerAds>("AutoShowBannerAds");
  Types::Register<AutoShowMRecAds>("AutoShowMRecAds");
  Types::Register<RecordTotalAdsWatched>("RecordTotalAdsWatched");
  Types::Register<ToastWhenShowRewardAdsFailed>("ToastWhenShowRewardAdsFailed");
}

}  // namespace rq

/*
 * Turns events of the ads manager into analytics calls for two back ends. Start postpones Follow
 * until the manager is initialized, and each Follow then subscribes to the interstitial, rewarded
 * and paid events. Clicks come from the validation phase, whereas loads, displays and failures
 * come from the events of the advertisements themselves.
 */
#include "services/analytics/ad_trackers.h"

#include "services/ads/ads_format_names.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_log_event_library.h"

namespace rq::AnalyticsSystem {
namespace {

using namespace AnalyticsLogEventLibrary;
using namespace Norvo::AdsSystem;

constexpr const char* kUnavailable = "Unavailable";

// Whether the game really wanted an advertisement: nothing was in the way and no rule forbade it.
bool WasWanted(const auto& request) {
  // Rewarded requests are tested here too, so their validate result has to remain comparable with
  // the interstitial enum.
  return request.validateResult != ValidateInterstitialResult::Pending &&
         request.validateResult != ValidateInterstitialResult::NotEnoughCondition;
}

// Such a request also passes WasWanted, so the Firebase tracker reports both a click and a failure
// for it.
bool FoundNone(const auto& request) { return request.validateResult == ValidateInterstitialResult::NoAdsServiceReady; }

// Place "shop" with reason "coin_bonus" gives "shop_coin_bonus". An absent part is left empty but
// the underscore stays, so with neither the result is "_".
std::string PlacementOf(const Core::AdsEventDataBase& data) {
  return data.Where().value_or("") + "_" + data.Reason().value_or("");
}

}  // namespace

// Final, so that subclasses subscribe in Follow and cannot touch the managers before they are
// initialized.
void AdTracker::Start() { AdsManager::OnInitialized({this, &AdTracker::Follow}); }

void Ovik_Tracking_Firebase::Follow() {
  // Ties every subscription below to this component's life.
  const auto on = [this](const auto& subject, auto action) { subject.SubscribeUntilDestroy(action, this); };

  const auto& inter = AdsManager::Interstitial();
  // Serves both load and display failures, which therefore reach Firebase as the same event and
  // differ only in their message.
  const auto interFailed = [](const AdsCellEventErrorDataBase& data) { Firebase_Ads_Inter_Fail(data.errorMessage); };
  on(inter.PhaseEvents().onAfterValidate, [](const OnAfterValidateInterstitialData& request) {
    if (WasWanted(request)) Firebase_Ads_Inter_Click();
    if (FoundNone(request)) Firebase_Ads_Inter_Fail(kUnavailable);
  });
  on(inter.Events().onLoaded, Firebase_Ads_Inter_Load);
  on(inter.Events().onLoadFailed, interFailed);
  on(inter.Events().onDisplayed, Firebase_Ads_Inter_Show);
  on(inter.Events().onDisplayFailed, interFailed);

  const auto& rewarded = AdsManager::Rewarded();
  const auto rewardedFailed = [](const AdsCellEventErrorDataBase& data) {
    Firebase_Ads_Rewarded_Fail(PlacementOf(data), data.errorMessage);
  };
  on(rewarded.PhaseEvents().onAfterValidate, [](const OnAfterValidateRewardedData& request) {
    if (WasWanted(request)) Firebase_Ads_Rewarded_Click(PlacementOf(request));
    if (FoundNone(request)) Firebase_Ads_Rewarded_Fail(PlacementOf(request), kUnavailable);
  });
  // Unlike for interstitials, a successful load is not reported to Firebase for this format.
  on(rewarded.Events().onLoadFailed, rewardedFailed);
  on(rewarded.Events().onDisplayed,
     [](const OnRewardedDisplayedData& data) { Firebase_Ads_Rewarded_Show(PlacementOf(data)); });
  on(rewarded.Events().onDisplayFailed, rewardedFailed);
  // Completion follows the earned reward, not the end of the display, so an advertisement left
  // early counts as shown but not as complete.
  on(rewarded.Events().onEarnedReward,
     [](const OnEarnedRewardData& data) { Firebase_Ads_Rewarded_Complete(PlacementOf(data)); });

  on(AdsManager::Events().onAdsPaid, Firebase_AdImpression);
}

void Ovik_Tracking_AppsFlyer::Follow() {
  // Works for either format by deducing it from the manager. Only click needs a wrapper, to drop
  // unwanted requests; loaded and shown are subscribed directly.
  const auto funnel = [this]<class Format>(const FullScreenAdsManager<Format>& manager, auto click, auto loaded,
                                           auto shown) {
    const auto validated = [click](const OnAfterValidateData<Format>& request) {
      if (WasWanted(request)) click();
    };
    manager.PhaseEvents().onAfterValidate.SubscribeUntilDestroy(validated, this);
    manager.Events().onLoaded.SubscribeUntilDestroy(loaded, this);
    manager.Events().onDisplayed.SubscribeUntilDestroy(shown, this);
  };
  funnel(AdsManager::Interstitial(), AppsFlyer_Ads_Inter_Click, AppsFlyer_Ads_Inter_Loaded, AppsFlyer_Ads_Inter_Show);
  funnel(AdsManager::Rewarded(), AppsFlyer_Ads_Rewarded_Click, AppsFlyer_Ads_Rewarded_Loaded,
         AppsFlyer_Ads_Rewarded_Show);
  AdsManager::Events().onAdsPaid.SubscribeUntilDestroy(AppsFlyer_AdImpression, this);
}

}  // namespace rq::AnalyticsSystem

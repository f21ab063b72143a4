/*
 * Subscribes to the after-show events of both full-screen formats and adds one to today's count in
 * the history when the result qualifies.
 */
#include "services/ads/rules/record_total_ads_watched.h"

#include "economy/player/ue_history.h"
#include "services/ads/ads_format_names.h"
#include "services/ads/ads_manager.h"

namespace rq {
namespace {

using namespace Norvo::AdsSystem;
using namespace Norvo::UserEventHistorySystem;

void CountInterstitial(const OnAfterShowInterstitialData& show) {
  // Compares by enum order: Skipped and every value above it count, so reordering
  // ShowInterstitialResult would change the totals.
  if (show.showResult >= ShowInterstitialResult::Skipped) UEHistory::PlusAmountToday(UEHLibrary::watch_inter_ads, 1);
}

// Stricter than for interstitials: a rewarded advertisement that was skipped adds nothing.
void CountRewarded(const OnAfterShowRewardedData& show) {
  if (show.showResult == ShowRewardedResult::Finished) UEHistory::PlusAmountToday(UEHLibrary::watch_rewarded_ads, 1);
}

}  // namespace

void RecordTotalAdsWatched::Start() {
  AdsManager::Interstitial().PhaseEvents().onAfterShow.SubscribeUntilDestroy(CountInterstitial, this);
  AdsManager::Rewarded().PhaseEvents().onAfterShow.SubscribeUntilDestroy(CountRewarded, this);
}

}  // namespace rq

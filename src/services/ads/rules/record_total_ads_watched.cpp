#include "services/ads/rules/record_total_ads_watched.h"

#include "economy/player/ue_history.h"
#include "services/ads/ads_manager.h"

namespace rq {
namespace {

using namespace Norvo::AdsSystem;
using namespace Norvo::UserEventHistorySystem;

void CountInterstitial(const OnAfterShowData<InterstitialFormat>& show) {
  if (show.showResult >= ShowInterstitialResult::Skipped) UEHistory::PlusAmountToday(UEHLibrary::kWatchInterAds, 1);
}

void CountRewarded(const OnAfterShowData<RewardedFormat>& show) {
  if (show.showResult == ShowRewardedResult::Finished) UEHistory::PlusAmountToday(UEHLibrary::kWatchRewardedAds, 1);
}

}  // namespace

void RecordTotalAdsWatched::Start() {
  AdsManager::Interstitial().PhaseEvents().onAfterShow.SubscribeUntilDestroy(CountInterstitial, this);
  AdsManager::Rewarded().PhaseEvents().onAfterShow.SubscribeUntilDestroy(CountRewarded, this);
}

}  // namespace rq

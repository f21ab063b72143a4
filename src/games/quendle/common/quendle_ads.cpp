/*
 * Connects Quendle's modes to the advertisement services, as a timeline to wait on or as a yes or
 * no answer.
 */
#include "games/quendle/common/quendle_ads.h"

#include <array>

#include "services/ads/ads_manager.h"

namespace rq::Quendle::QuendleAds {

std::string WhereOf(QuendleGameType mode) {
  constexpr std::array kWheres{"quendle_iq_mode", "quendle_trap_mode", "quendle_invaders_mode"};
  return kWheres.at(static_cast<size_t>(mode));
}

// The texts are taken by value, because the timeline can outlive the caller's strings.
Timeline Interstitial(std::string where, std::string reason) {
  co_await AdsManager::Interstitial().Show(where, reason);
}

void Rewarded(const std::string& where, const std::string& reason, Callback<void(bool)> onEnd) {
  AdsManager::Rewarded().Show(where, reason).OnFinish([onEnd](const WaitToken<ShowRewardedResult>& ad) {
    // The result is read once there is one; an advertisement without it counts as not earned.
    onEnd(ad.HasResulted() && ad.Result() == ShowRewardedResult::Finished);
  });
}

}  // namespace rq::Quendle::QuendleAds

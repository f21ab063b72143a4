/*
 * Listens for the end of rewarded requests from anywhere in the game and shows a toast when the
 * result is a failure.
 */
#include "services/ads/rules/toast_when_show_reward_ads_failed.h"

#include "services/ads/ads_format_names.h"
#include "services/ads/ads_manager.h"
#include "ui/toasts/toast_multiple.h"

namespace rq {

void ToastWhenShowRewardAdsFailed::Start() {
  const auto tell = [this](const Norvo::AdsSystem::OnAfterShowRewardedData& show) {
    using enum ShowRewardedResult;
    // Other results stay silent, so a player who skips the advertisement sees no message.
    if (show.showResult == NoAdsServiceReady || show.showResult == Failed) {
      Norvo::ToastSystem::ToastMultiple::Show(message);
    }
  };
  AdsManager::Rewarded().PhaseEvents().onAfterShow.SubscribeUntilDestroy(tell, this);
}

}  // namespace rq

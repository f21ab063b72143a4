/*
 * Requests a banner for the current scene and remembers a success in a static flag, which keeps
 * later scenes from asking again.
 */
#include "services/ads/rules/auto_show_banner_ads.h"

#include "services/ads/ads_manager.h"
#include "services/ads/ads_utility.h"

namespace rq {

void AutoShowBannerAds::Start() {
  using namespace Norvo::AdsSystem;
  if (showed) return;
  const auto show = AdsManager::Banner().Show(AdsSystemUtility::CurrentSceneNameToWhereParameter(), "auto_show");
  // Captures nothing, since the flag is static. Any result but Success leaves it false, so the
  // next start asks again.
  show.OnFinish([](const WaitToken<ShowBannerResult>& ended) {
    if (ended.Result() == ShowBannerResult::Success) showed = true;
  });
}

}  // namespace rq

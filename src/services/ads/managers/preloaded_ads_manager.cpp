/*
 * Passes a show request for a loaded-ahead format on to the service of the chosen network, and
 * orders the next load once a show has ended. The full-screen variant adds a showing flag and the
 * times of its shows, which its two OnShow overrides keep up to date. The flag belongs to one
 * manager, whereas Obstacle asks AdsManager about full-screen advertisements as a whole.
 */
#include "services/ads/managers/preloaded_ads_manager.h"

#include "services/ads/ads_manager.h"
#include "services/ads/ads_utility.h"
#include "services/ads/networks/ads_service.h"

namespace rq::Norvo::AdsSystem {

template <class Format, class... Content>
auto PreloadedAdsManager<Format, Content...>::Show(const std::string& placementName, Content... content,
                                                   const AdsParameters& parameters) -> Token {
  return this->Request(placementName, parameters, [&](typename Format::Service& service, const std::string& chosen) {
    return service.Show(chosen, content..., parameters);
  });
}

template <class Format, class... Content>
void PreloadedAdsManager<Format, Content...>::Load(const std::string& placementName) {
  for (SubAdsService* service : this->Services()) service->LoadIfNotReady(placementName);
}

template <class Format, class... Content>
void PreloadedAdsManager<Format, Content...>::OnShowEnded(const AdsReadyData& chosen, typename Format::ShowResult) {
  // Captures a copy of chosen, because the delayed call runs when the reference may no longer be
  // valid.
  const auto reload = [chosen] { chosen.adsService->Of(Format::kFormat).LoadIfNotReady(chosen.placementName); };
  AdsUtility::CallDelay_LoadsAdsAfterShow(AdsConst::delayTimeLoadAfterEndShow, {chosen.adsService, reload});
}

template <class Format>
std::string_view FullScreenAdsManager<Format>::Obstacle() const {
  return AdsManager::IsShowingAnyFullScreenAds() ? "ads" : "";
}

template <class Format>
void FullScreenAdsManager<Format>::OnShowStarting(const AdsReadyData&) {
  isShowing = true;
  lastRealTimeStartShow = AdsManager::CurrentRealTime();
}

template <class Format>
void FullScreenAdsManager<Format>::OnShowEnded(const AdsReadyData& chosen, typename Format::ShowResult result) {
  lastRealTimeEndShow = AdsManager::CurrentRealTime();
  // Relies on the order of ShowResult: values above Failed count as success. A success ending at
  // 100 and then a failure ending at 160 leave 100 here and 160 in lastRealTimeEndShow.
  if (result > Format::ShowResult::Failed) lastRealTimeEndShowSuccess = lastRealTimeEndShow;
  isShowing = false;
  // This override replaces the base step, so without the call no reload would follow a full-screen
  // show.
  PreloadedAdsManager<Format>::OnShowEnded(chosen, result);
}

// The template bodies live in this source file, so a format that is not listed here would fail to
// link.
template class PreloadedAdsManager<InterstitialFormat>;
template class PreloadedAdsManager<RewardedFormat>;
template class PreloadedAdsManager<AppOpenFormat>;
template class PreloadedAdsManager<NativeFormat, NativeLayoutPtr>;
template class FullScreenAdsManager<InterstitialFormat>;
template class FullScreenAdsManager<RewardedFormat>;
template class FullScreenAdsManager<AppOpenFormat>;

}  // namespace rq::Norvo::AdsSystem

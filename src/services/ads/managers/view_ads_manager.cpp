/*
 * Shows and hides the formats that stay on screen, and answers for all networks at once by asking
 * each one's service. Unless allowMultiple is set, singlePlacementNameShowing reserves the screen
 * for one placement: it is filled when a show starts and read by Obstacle. A failed show, Hide or
 * HideAll releases it again.
 */
#include "services/ads/managers/view_ads_manager.h"

#include <algorithm>

#include "services/ads/ads_utility.h"
#include "services/ads/networks/ads_service.h"

namespace rq::Norvo::AdsSystem {

template <class Format>
void ViewAdsManager<Format>::Describe(Fields& fields) {
  SubAdsManager::Describe(fields);
  fields("allowMultiple", allowMultiple);
  fields("defaultPosition", defaultPosition);
  fields("defaultSize", defaultSize);
}

template <class Format>
auto ViewAdsManager<Format>::Show(const std::string& placementName, Position position, Size size,
                                  const AdsParameters& parameters) -> Token {
  return this->Request(placementName, parameters, [&](ViewAdsService<Format>& service, const std::string& chosen) {
    return service.Show(chosen, position, size, parameters);
  });
}

template <class Format>
void ViewAdsManager<Format>::Hide(const std::string& placementName) {
  // Each network gets the call, since the manager records the placement's name but not the network
  // that shows it.
  for (auto* service : ViewServices()) service->Hide(placementName);
  // Hiding some other placement must not release the reservation. With "a" recorded, Hide("b")
  // leaves it in place and Hide("a") clears it.
  if (placementName == singlePlacementNameShowing) singlePlacementNameShowing.clear();
}

template <class Format>
void ViewAdsManager<Format>::HideAll() {
  for (auto* service : ViewServices()) service->HideAll();
  singlePlacementNameShowing.clear();
}

template <class Format>
bool ViewAdsManager<Format>::IsShowing(const std::string& placementName) const {
  return std::ranges::any_of(ViewServices(), [&](auto* service) { return service->IsShowing(placementName); });
}

template <class Format>
bool ViewAdsManager<Format>::IsShowingOrWillShow(const std::string& placementName) const {
  return std::ranges::any_of(ViewServices(),
                             [&](auto* service) { return service->IsShowingOrWillShow(placementName); });
}

template <class Format>
bool ViewAdsManager<Format>::IsAnyShowing() const {
  return std::ranges::any_of(ViewServices(), &ViewAdsService<Format>::IsAnyShowing);
}

template <class Format>
bool ViewAdsManager<Format>::IsAnyShowingOrWillShow() const {
  return std::ranges::any_of(ViewServices(), &ViewAdsService<Format>::IsAnyShowingOrWillShow);
}

template <class Format>
std::string_view ViewAdsManager<Format>::Obstacle() const {
  // The text is empty when nothing stands in the way; otherwise it is the format's word. A
  // recorded name blocks every further show, one of the same placement included.
  return allowMultiple || AdsUtility::IsBlank(singlePlacementNameShowing) ? "" : WordFor(Format::kFormat);
}

template <class Format>
void ViewAdsManager<Format>::OnShowStarting(const AdsReadyData& chosen) {
  if (!allowMultiple) singlePlacementNameShowing = chosen.placementName;
}

template <class Format>
void ViewAdsManager<Format>::OnShowEnded(const AdsReadyData&, typename Format::ShowResult result) {
  // Success means here that the view has come up, not that it has gone, so the name stays recorded
  // until the view is hidden.
  if (result != Format::ShowResult::Success) singlePlacementNameShowing.clear();
}

template <class Format>
std::vector<ViewAdsService<Format>*> ViewAdsManager<Format>::ViewServices() const {
  std::vector<ViewAdsService<Format>*> services;
  // The cast is unchecked. It holds because AdsService::Serve accepts for a format's slot only a
  // type derived from that format's service.
  for (SubAdsService* service : this->Services()) services.push_back(static_cast<ViewAdsService<Format>*>(service));
  return services;
}

template class ViewAdsManager<BannerFormat>;
template class ViewAdsManager<MRecFormat>;

}  // namespace rq::Norvo::AdsSystem

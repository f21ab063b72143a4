#include "services/ads/cells/view_ads_cell.h"

namespace rq::Norvo::AdsSystem {

using enum AdsCellStatus;

AdsCellStatus ViewAdsCell::Show() {
  const std::scoped_lock lock(mutex);
  showAfterLoaded = true;
  if (Move(Hiding, Showing)) Attempt([this] { ExecuteShow(); });
  return AdsStatus();
}

void ViewAdsCell::Hide() {
  const std::scoped_lock lock(mutex);
  showAfterLoaded = false;
  if (Move(Showing, Hiding)) Attempt([this] { ExecuteHide(); });
}

bool ViewAdsCell::IsShowingOrWillShow() const {
  const std::scoped_lock lock(mutex);
  return AdsStatus() == Showing || (AdsStatus() == Loading && showAfterLoaded);
}

void ViewAdsCell::SetAdsLoaded() {
  {
    const std::scoped_lock lock(mutex);
    if (!Accept("SetAdsLoaded", Loading, showAfterLoaded ? Showing : Hiding)) return;
    // The SDK is told either way: some show a view as soon as it has loaded.
    Attempt([this] { showAfterLoaded ? ExecuteShow() : ExecuteHide(); });
  }
  Emit(&AdsCellEvents::onLoaded);
}

}  // namespace rq::Norvo::AdsSystem

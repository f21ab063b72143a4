/*
 * Keeps a view's status and the last request in step under one mutex. `Show` and `Hide` record
 * what was asked and act at once if the view is in the opposite status; `SetAdsLoaded` carries out
 * a request recorded earlier.
 */
#include "services/ads/cells/view_ads_cell.h"

namespace rq::Norvo::AdsSystem {

using enum AdsCellStatus;

AdsCellStatus ViewAdsCell::Show() {
  const std::scoped_lock lock(mutex);
  actionAfterLoaded = ViewAction::Show;
  if (Move(Hiding, Showing)) Attempt([this] { ExecuteShow(); });
  return AdsStatus();
}

void ViewAdsCell::Hide() {
  const std::scoped_lock lock(mutex);
  actionAfterLoaded = ViewAction::Hide;
  if (Move(Showing, Hiding)) Attempt([this] { ExecuteHide(); });
}

bool ViewAdsCell::IsShowingOrWillShow() const {
  const std::scoped_lock lock(mutex);
  return AdsStatus() == Showing || (AdsStatus() == Loading && actionAfterLoaded == ViewAction::Show);
}

void ViewAdsCell::SetAdsLoaded() {
  {
    const std::scoped_lock lock(mutex);
    // If `Hide` came during the load, the cell goes from `Loading` to `Hiding`; with no request at
    // all, the initial `Show` stands.
    const bool show = actionAfterLoaded == ViewAction::Show;
    if (!Accept("SetAdsLoaded", Loading, show ? Showing : Hiding)) return;
    actionAfterLoaded = ViewAction::None;
    // The SDK is told either way: some show a view as soon as it has loaded.
    Attempt([&] { show ? ExecuteShow() : ExecuteHide(); });
  }
  Emit(&AdsCellEvents::onLoaded);
}

}  // namespace rq::Norvo::AdsSystem

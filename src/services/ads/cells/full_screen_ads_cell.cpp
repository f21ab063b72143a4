/*
 * Runs the one show of a loaded advertisement: a close or a display failure, whichever comes
 * first, takes it out of `Showing` and emits its event, and the later one is refused.
 */
#include "services/ads/cells/full_screen_ads_cell.h"

namespace rq::Norvo::AdsSystem {

using enum AdsCellStatus;

void FullScreenAdsCell::Show() {
  if (BeginShow()) Attempt([this] { ExecuteShow(); });
}

void FullScreenAdsCell::SetAdsDisplayFailed(std::optional<int> errorCode, const std::string& errorMessage) {
  if (Accept("SetAdsShowFailed", Showing, Failed)) {
    EmitFailure("show", &AdsCellEvents::onDisplayFailed, errorCode, errorMessage);
  }
}

void FullScreenAdsCell::SetAdsClosed() {
  if (Accept("SetAdsClosed", Showing, ShowSuccess)) Emit(&AdsCellEvents::onClosed);
}

}  // namespace rq::Norvo::AdsSystem

/*
 * Opens a blocking view when an interstitial or rewarded request passes validation and closes it
 * after the show. The same pair of handlers is subscribed for both formats, and both work on one
 * view, which View creates when first needed.
 */
#include "services/ads/widgets/showing_ads_overlay.h"

#include "services/ads/ads_manager.h"
#include "services/ads/widgets/view_template.h"

namespace rq::Norvo::AdsSystem {

void ShowingAdsOverlayUI::Describe(Fields& fields) {
  fields("loadingIcon", loadingIcon);
  fields("rotateSpeed", rotateSpeed);
}

void ShowingAdsOverlayUI::Update() {
  Transform& icon = loadingIcon->transform;
  // Unscaled time keeps the icon turning while the game's time is stopped. At 180 degrees a
  // second, a full turn takes 2 seconds.
  icon.SetLocalAngle(icon.LocalAngle() + rotateSpeed * Time::UnscaledDelta());
}

void ShowingAdsOverlay::Start() {
  const auto follow = [this]<class Format>(const AdsPhaseEvents<Format>& phases) {
    const auto open = [this](const OnAfterValidateData<Format>& request) {
      // A request that is turned down here never opens the blocker.
      if (request.validateResult != Format::ValidateResult::Success) return;
      if (const auto view = View()) view->Open();
    };
    const auto close = [this] {
      if (const auto view = View()) view->Close();
    };
    phases.onAfterValidate.SubscribeUntilDestroy(open, this);
    phases.onAfterShow.SubscribeUntilDestroy(close, this);
  };
  follow(AdsManager::Interstitial().PhaseEvents());
  follow(AdsManager::Rewarded().PhaseEvents());
}

// Null when the template cannot be loaded, so callers test the result; the next call then tries
// again.
Ref<ShowingAdsOverlayUI> ShowingAdsOverlay::View() {
  const std::string folder = "Norvo/AdsSystem/ShowingAdsOverlay";
  return ViewFromTemplate(showingAdsOverlayUI, Object(), folder + "/Showing Ads Overlay UI", "ShowingAdsOverlayUI",
                          folder);
}

}  // namespace rq::Norvo::AdsSystem

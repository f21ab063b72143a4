/*
 * Lets a tester end a fake show by button. `Awake` wires the buttons, while the service assigns
 * new actions for each show before it opens the view.
 */
#include "services/ads/fake/fake_ads_views.h"

#include "engine/gui/button.h"
#include "engine/gui/text.h"
#include "engine/host/application.h"

namespace rq::Norvo::AdsSystem::AdsServices::Fake {

void FakeAdsChoiceUI::Wire(Ref<Button> button, Action& action) {
  // Captures the field by reference, so a click runs the action assigned for the current show, not
  // the one present at wiring time.
  button->onClick.Add(this, [this, &action] {
    Object().SetActive(false);
    // Taken out before the clearing, which would otherwise empty it; the fields are clear before
    // it runs, so it may assign new ones for a next show.
    const Action chosen = std::exchange(action, nullptr);
    ClearActions();
    chosen();
  });
}

void FakeAdsFullScreenUI::Open(std::string_view title) {
  textTitleAds->SetText(title);
  Object().SetActive(true);
}

void FakeAdsFullScreenUI::Describe(Fields& fields) {
  fields("buttonSkip", buttonSkip);
  fields("buttonFinish", buttonFinish);
  fields("buttonFail", buttonFail);
  fields("textTitleAds", textTitleAds);
}

void FakeAdsFullScreenUI::Awake() {
  Wire(buttonSkip, skip);
  Wire(buttonFinish, finish);
  Wire(buttonFail, fail);
}

void FakeAdsAppOpenUI::Describe(Fields& fields) {
  fields("textAppName", textAppName);
  fields("buttonSuccess", buttonSuccess);
  fields("buttonFailed", buttonFailed);
}

void FakeAdsAppOpenUI::Awake() {
  textAppName->SetText(Application::Title());
  Wire(buttonSuccess, success);
  Wire(buttonFailed, failed);
}

}  // namespace rq::Norvo::AdsSystem::AdsServices::Fake

/*
 * Keeps the popup's buttons and its advertisements from overlapping by means of one flag.
 * AskForReward and LeaveTimeline raise it while they wait, and every handler added through Wire
 * checks it.
 */
#include "games/quendle/common/result_popup.h"

#include "engine/gui/button.h"
#include "games/quendle/common/quendle_ads.h"

namespace rq::Quendle {
namespace {

constexpr float kOfferSeconds = 3;

}  // namespace

void ResultPopup::Describe(Fields& fields) {
  PopupBase::Describe(fields);
  fields("buttonHome", buttonHome);
  fields("panelChangeScene", panelChangeScene);
}

void ResultPopup::Wire(Button& button, Action handler) {
  button.onClick.Add(this, [this, handler = std::move(handler)] {
    // Read at the click and not at the wiring, so one handler serves before, during and after an
    // advertisement.
    if (!isAdPending) handler();
  });
}

Timeline ResultPopup::AllowDeclining(Ref<Button> button) {
  button->Object().SetActive(false);
  co_await RealSeconds(kOfferSeconds);
  button->Object().SetActive(true);
}

void ResultPopup::ShowOffer(GameObject& panel, bool shown) {
  panel.SetActive(shown);
  panelChangeScene->SetActive(!shown);
}

void ResultPopup::AskForReward(Callback<void(bool)> onEnd) {
  const auto end = [this, onEnd = std::move(onEnd)](bool earned) {
    // Lowered before the callback, so that an advertisement which the callback itself starts keeps
    // the flag raised.
    isAdPending = false;
    onEnd(earned);
  };
  // Raised before the request, or an answer that came at once would be overwritten and the buttons
  // would stay dead.
  isAdPending = true;
  QuendleAds::Rewarded(whereString, "multi_coin", {this, end});
}

// The event is held by pointer across the wait, so it must outlive the timeline, as a member of
// the popup does.
Timeline ResultPopup::LeaveTimeline(std::string reason, Event<>* way) {
  isAdPending = true;
  co_await QuendleAds::Interstitial(whereString, std::move(reason));
  isAdPending = false;
  way->Invoke();
}

}  // namespace rq::Quendle

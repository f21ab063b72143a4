/*
 * Runs the popup for a lost round, where both the replay button and a revive end in the same
 * replay event. What differs is the mode's continue flag, which each path writes to the save
 * before the event is raised.
 */
#include "games/quendle/common/popup_lose_quendle_clone.h"

#include "engine/gui/button.h"
#include "games/quendle/common/mode_save.h"

namespace rq::Quendle {

void PopupLoseQuendleClone::Describe(Fields& fields) {
  ResultPopup::Describe(fields);
  fields("buttonReplay", buttonReplay);
  fields("buttonAdsRevive", buttonAdsRevive);
  fields("buttonNothanks", buttonNothanks);
  fields("panelAdsRevive", panelAdsRevive);
  fields("quendleGameType", quendleGameType);
}

void PopupLoseQuendleClone::Awake() {
  ResultPopup::Awake();
  Wire(*buttonReplay, {this, &PopupLoseQuendleClone::ButtonReplay_OnClick});
  // The home button comes from the base class, but its handler is this popup's own.
  Wire(*buttonHome, {this, &PopupLoseQuendleClone::ButtonHome_OnClick});
  Wire(*buttonAdsRevive, {this, &PopupLoseQuendleClone::ButtonAdsRevive_OnClick});
  Wire(*buttonNothanks, {this, &PopupLoseQuendleClone::ButtonNoRevive_OnClick});
}

void PopupLoseQuendleClone::OnWindowOpen(const rq::UI::WindowEventData& /*eventData*/) {
  ShowOffer(*panelAdsRevive, true);
  StartTimeline(AllowDeclining(buttonNothanks));
}

void PopupLoseQuendleClone::ButtonReplay_OnClick() {
  // Cleared first, so that the restart finds no round to resume.
  ModeSave::Of(quendleGameType).SetContinueGame(false);
  Leave("lose_replay", replay);
}

void PopupLoseQuendleClone::ButtonAdsRevive_OnClick() {
  AskForReward([this](bool earned) {
    // Without the reward neither the flag nor the event is touched, and the popup stays as it is.
    if (!earned) return;
    ModeSave::Of(quendleGameType).SetContinueGame(true);
    replay.Invoke();
  });
}

}  // namespace rq::Quendle

#pragma once

#include "games/quendle/common/quendle_enums.h"
#include "games/quendle/common/result_popup.h"

namespace rq::Quendle {

/// Offers to go on from where the round was lost, for an advertisement, and then a fresh start or the way home.
class PopupLoseQuendleClone final : public ResultPopup {
 public:
  void Describe(Fields& fields) override;

  /// Raised after a revive and after the replay button's interstitial; the mode's continue flag tells them apart.
  Event<> replay;

 private:
  void Awake() override;
  void OnWindowOpen(const rq::UI::WindowEventData& eventData) override;

  void ButtonReplay_OnClick();
  void ButtonHome_OnClick() { Leave("lose_home", home); }
  void ButtonAdsRevive_OnClick();
  void ButtonNoRevive_OnClick() { ShowOffer(*panelAdsRevive, false); }

  Ref<Button> buttonReplay;
  Ref<Button> buttonAdsRevive;
  Ref<Button> buttonNothanks;
  Ref<GameObject> panelAdsRevive;
  QuendleGameType quendleGameType = QuendleGameType::QuendleIQTest;
};

}  // namespace rq::Quendle

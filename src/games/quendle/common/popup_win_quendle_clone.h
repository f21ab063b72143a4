#pragma once

#include "games/quendle/common/result_popup.h"

namespace rq {
class Text;
namespace MoneyDisplayerSystem {
class MoneyDisplayer;
}
namespace Norvo::AudioSystem {
class AudioAsset;
}
namespace UI {
class MultipleClockHorizontal;
}
}  // namespace rq

namespace rq::Quendle {

/// Pays a round's coins, once: as they are, or multiplied by the meter for an advertisement.
class PopupWinQuendleClone final : public ResultPopup {
 public:
  void Describe(Fields& fields) override;

  int coinRewardBase = 10;
  /// Raised after the next button's interstitial.
  Event<> next;

 private:
  void Awake() override;
  void Update() override;
  void OnWindowOpen(const rq::UI::WindowEventData& eventData) override;

  void ButtonNext_OnClick() { Leave("win_next", next); }
  void ButtonHome_OnClick() { Leave("win_home", home); }
  void ButtonMultiRewardByAds_OnClick();
  void ButtonNoThanks_OnCLick();

  /// The base reward once that has been taken, and until then what the meter makes of it.
  float Reward() const;
  void Pay(float reward);

  Ref<Button> buttonNext;
  Ref<Button> buttonMultiRewardByAds;
  Ref<Button> buttonNoThanks;
  Ref<Text> textCoinReward;
  Ref<rq::UI::MultipleClockHorizontal> multipleClock;
  Ref<MoneyDisplayerSystem::MoneyDisplayer> coinDisplayer;
  Ref<GameObject> panelAds;
  Ref<Norvo::AudioSystem::AudioAsset> soundWin;
  Ref<Norvo::AudioSystem::AudioAsset> soundCoin;

  bool noThanksCheck = false;
  bool isPaid = false;
};

}  // namespace rq::Quendle

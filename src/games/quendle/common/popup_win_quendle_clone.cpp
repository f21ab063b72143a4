/*
 * Shows the coins won, lets the player take them plainly or multiplied for an advertisement, and
 * pays them out. The meter runs while the choice is open and the text follows it each frame. Both
 * choices end in Pay, which works a single time and then closes the offer.
 */
#include "games/quendle/common/popup_win_quendle_clone.h"

#include <cmath>

#include "base/invariant_format.h"
#include "economy/display/money_displayer.h"
#include "economy/money/money_di.h"
#include "engine/gui/button.h"
#include "engine/gui/text.h"
#include "ui/audio/audio_asset.h"
#include "ui/widgets/multiple_clock_horizontal.h"

namespace rq::Quendle {

using DataSystem::Money::MoneyDI::Coin;
using Norvo::AudioSystem::AudioAssetExtension::PlayIfSet;

void PopupWinQuendleClone::Describe(Fields& fields) {
  ResultPopup::Describe(fields);
  fields("buttonNext", buttonNext);
  fields("buttonMultiRewardByAds", buttonMultiRewardByAds);
  fields("buttonNoThanks", buttonNoThanks);
  fields("textCoinReward", textCoinReward);
  fields("multipleClock", multipleClock);
  fields("coinDisplayer", coinDisplayer);
  fields("panelAds", panelAds);
  fields("soundWin", soundWin);
  fields("soundCoin", soundCoin);
}

void PopupWinQuendleClone::Awake() {
  ResultPopup::Awake();
  Wire(*buttonNext, {this, &PopupWinQuendleClone::ButtonNext_OnClick});
  Wire(*buttonHome, {this, &PopupWinQuendleClone::ButtonHome_OnClick});
  Wire(*buttonMultiRewardByAds, {this, &PopupWinQuendleClone::ButtonMultiRewardByAds_OnClick});
  Wire(*buttonNoThanks, {this, &PopupWinQuendleClone::ButtonNoThanks_OnCLick});
  ShowOffer(*panelAds, true);
}

void PopupWinQuendleClone::Update() {
  // Stops after payment, so that the text keeps the amount that Pay wrote.
  if (!isPaid) textCoinReward->SetText(Invariant::Format("{0:0}", Reward()));
}

void PopupWinQuendleClone::OnWindowOpen(const rq::UI::WindowEventData& /*eventData*/) {
  PlayIfSet(soundWin);
  buttonMultiRewardByAds->Object().SetActive(true);
  multipleClock->Object().SetActive(true);
  multipleClock->RunClock();
  StartTimeline(AllowDeclining(buttonNoThanks));
}

void PopupWinQuendleClone::ButtonMultiRewardByAds_OnClick() {
  multipleClock->StopClock();
  // The reward is worked out at the click and captured, so the payment does not depend on the
  // meter's state when the advertisement ends.
  AskForReward([this, reward = Reward()](bool earned) {
    if (earned) {
      Pay(reward);
    } else {
      // Nothing was earned, so the meter moves again and the offer stays open.
      multipleClock->RunClock();
    }
  });
}

void PopupWinQuendleClone::ButtonNoThanks_OnCLick() {
  multipleClock->StopClock();
  // Must come before Reward is called, as it brings the factor down to 1.
  noThanksCheck = true;
  Pay(Reward());
}

float PopupWinQuendleClone::Reward() const {
  // With a base of 10 and the meter at 3 this gives 30, and 10 once the multiplier has been
  // declined.
  return (noThanksCheck ? 1 : multipleClock->GetMulti()) * static_cast<float>(coinRewardBase);
}

void PopupWinQuendleClone::Pay(float reward) {
  // The exchange hands back the old value, so the first call passes and later ones return before
  // adding coins.
  if (std::exchange(isPaid, true)) return;
  // Fractions go up in the player's favour: 12.5 pays 13.
  const int coins = static_cast<int>(std::ceil(reward));
  Coin().Plus(coins);
  PlayIfSet(soundCoin);
  textCoinReward->SetText(Invariant::Format("{0:0}", reward));
  // The coins are already added, so the display is set back first: from 100 to 110, it starts at
  // 100 and the effect brings the 10.
  coinDisplayer->SetAnimateAmount(Coin().Amount() - coins);
  coinDisplayer->ShowPlusEffect(buttonMultiRewardByAds->Object(), Decimal(coins));
  ShowOffer(*panelAds, false);
}

}  // namespace rq::Quendle

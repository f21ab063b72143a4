/*
 * Offers the player coins worth the meter's multiplier times a base, and pays them once a rewarded
 * advertisement has been watched to its end. Opening starts the meter and holds back the two exit
 * buttons for a while. A click on the reward button stops the meter, which freezes the offer until
 * the advertisement has ended.
 */
#include "games/rovat/common/popup_win_mode.h"

#include <cmath>

#include "base/invariant_format.h"
#include "economy/display/money_displayer.h"
#include "economy/money/money_di.h"
#include "engine/gui/button.h"
#include "engine/gui/text.h"
#include "services/ads/ads_manager.h"
#include "ui/popups/popup_overlay_all.h"
#include "ui/widgets/multiple_clock_horizontal.h"

namespace rq::Rovat {
namespace {

constexpr float kSecondsBeforeExits = 1.5F;

}  // namespace

void PopupWinMode::Describe(Fields& fields) {
  PopupBase::Describe(fields);
  fields("buttonNext", buttonNext);
  fields("buttonHome", buttonHome);
  fields("buttonMultiRewardByAds", buttonMultiRewardByAds);
  fields("textCoinReward", textCoinReward);
  fields("multipleClock", multipleClock);
  fields("coinDisplayer", coinDisplayer);
  fields("coinRewardBase", coinRewardBase);
}

void PopupWinMode::Awake() {
  PopupBase::Awake();
  buttonNext->onClick.Add(this, &PopupWinMode::ButtonNext_OnClick);
  buttonHome->onClick.Add(this, &PopupWinMode::ButtonHome_OnClick);
  buttonMultiRewardByAds->onClick.Add(this, &PopupWinMode::ButtonMultiRewardByAds_OnClick);
}

void PopupWinMode::LateUpdate() { textCoinReward->SetText(Invariant::Format("{0:0}", CoinsOnOffer())); }

void PopupWinMode::ButtonMultiRewardByAds_OnClick() {
  if (!crMultiply.IsRunning()) crMultiply = StartTimeline(MultiplyTimeline());
}

Timeline PopupWinMode::OpenTimeline() {
  auto blocked = UI::PopupOverlayAll::Hold();
  ShowExits(false);
  // Shown again on every opening, because a paid reward leaves it hidden.
  buttonMultiRewardByAds->Object().SetActive(true);
  multipleClock->Object().SetActive(true);
  multipleClock->RunClock();
  // Released before the wait, so the reward button can be pressed while the exits are still
  // hidden.
  blocked.Release();
  co_await RealSeconds(kSecondsBeforeExits);
  ShowExits(true);
}

Timeline PopupWinMode::MultiplyTimeline() {
  multipleClock->StopClock();
  // Taken after the meter stops and before the advertisement, so the payment is settled here.
  // Fractions round up: 1.25 times 10 is 12.5 and pays 13.
  const auto amount = static_cast<int>(std::ceil(CoinsOnOffer()));
  const auto ad = AdsManager::Rewarded().Show(profile.modeName, "multi_coin");
  co_await ad;
  if (ad.Result() != ShowRewardedResult::Finished) {
    // Nothing was paid and the button is still shown, so the player may try again with a new stop
    // of the meter.
    multipleClock->RunClock();
    co_return;
  }
  // Hidden before the coins are added, so one opening cannot pay twice.
  buttonMultiRewardByAds->Object().SetActive(false);
  DataSystem::Money::MoneyDI::Coin().Plus(amount);
  coinDisplayer->ShowPlusEffect(buttonMultiRewardByAds->Object(), amount);
}

void PopupWinMode::ShowExits(bool shown) {
  buttonHome->Object().SetActive(shown);
  buttonNext->Object().SetActive(shown);
}

float PopupWinMode::CoinsOnOffer() const { return multipleClock->GetMulti() * static_cast<float>(coinRewardBase); }

}  // namespace rq::Rovat

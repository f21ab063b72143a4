/*
 * Lets the player use an item, paid for from stock, with coins or by an advertisement, tried in
 * that order. Whichever way pays, Apply runs the effect that the caller handed in and then
 * refreshes the button. UpdateUI follows the same order, so the button shows how the next use
 * would be paid.
 */
#include "games/quendle/common/quendle_item_button.h"

#include <array>

#include "core/events/event_dispatcher.h"
#include "core/events/event_key.h"
#include "economy/money/money_di.h"
#include "economy/money/purchase.h"
#include "engine/gui/text.h"
#include "games/quendle/common/quendle_ads.h"
#include "games/quendle/common/quendle_di.h"
#include "games/quendle/common/quendle_resource.h"
#include "ui/audio/audio_asset.h"
#include "ui/toasts/toast_multiple.h"

namespace rq::Quendle::UI {
namespace {

using DataSystem::Money::MoneyDI::Coin;
namespace Purchase = DataSystem::Money::Purchase;

/// How the advertisement that pays for an item is reported.
struct ItemAd {
  QuendleGameType mode;
  const char* reason;
};

/// In the order of `QuendleItemEnum`.
constexpr std::array<ItemAd, 8> kItemAds{{
    {QuendleGameType::QuendleIQTest, "item_hint"},
    {QuendleGameType::QuendleIQTest, "item_time"},
    {QuendleGameType::QuendleIQTest, "item_50_50"},
    {QuendleGameType::QuendleInvaders, "item_slow"},
    {QuendleGameType::QuendleInvaders, "item_add_knife"},
    {QuendleGameType::QuendleInvaders, "item_upgrade"},
    {QuendleGameType::QuendleInvaders, "item_bull_eyes"},
    {QuendleGameType::QuendleTrap, "item_bomp"},
}};

void ShowNumber(Text& text, int number, bool shown) {
  // Switches the text's parent, so whatever frames the number comes and goes with it.
  text.Object().Parent()->SetActive(shown);
  text.SetText(std::to_string(number));
}

}  // namespace

void QuendleItemButton::Describe(Fields& fields) {
  fields("type", type);
  fields("iconVideo", iconVideo);
  fields("markInUse", markInUse);
  fields("textPrice", textPrice);
  fields("textAmount", textAmount);
  fields("soundUsed", soundUsed);
  fields("onUsed", onUsed);
}

void QuendleItemButton::Purchase(Action effect) {
  if (QuendleDI::GetItemAmount(type) > 0) {
    // The stock goes down before the effect, so the refresh in Apply shows the new amount.
    QuendleDI::MinusitemAmount(type);
    Apply(effect);
  } else if (const int price = QuendleResource::Instance()->PriceOf(type); Coin().IsEnoughAmount(price)) {
    // The item is used as it is bought, so the coins are all that is stored.
    if (Purchase::Buy(Coin(), price, [] {}, [] {}) != Purchase::Result::Bought) {
      // A refused purchase ends here with a toast; the effect does not run.
      return Norvo::ToastSystem::ToastMultiple::Show(std::string(Purchase::kRefusedText));
    }
    // Tells other listeners about the spent coins, which lets them update their prices too.
    EventDispatcher::Dispatch(EventKey::OnCoinChange);
    Apply(effect);
  } else {
    // Holds its own copy of the effect, since the advertisement ends after Purchase has returned.
    const auto applyIfEarned = [this, effect](bool earned) {
      if (earned) Apply(effect);
    };
    // The table must keep the order and length of the enum, or an item would be reported under
    // another's reason.
    const ItemAd& ad = kItemAds.at(static_cast<size_t>(type));
    QuendleAds::Rewarded(QuendleAds::WhereOf(ad.mode), ad.reason, {this, applyIfEarned});
  }
}

void QuendleItemButton::UpdateUI() {
  const int itemPrice = QuendleResource::Instance()->PriceOf(type);
  const int amount = QuendleDI::GetItemAmount(type);
  const bool owned = amount > 0;
  const bool affordable = Coin().IsEnoughAmount(itemPrice);
  // One of the three is shown. At a price of 50, owning 2 shows the amount 2; owning none shows
  // the price with 80 coins and the video icon with 30.
  ShowNumber(*textAmount, amount, owned);
  ShowNumber(*textPrice, itemPrice, !owned && affordable);
  iconVideo->SetActive(!owned && !affordable);
}

void QuendleItemButton::OnEnable() {
  // Coins may have changed while the button was off and not listening, so it catches up first.
  UpdateUI();
  EventDispatcher::AddListener(EventKey::OnCoinChange, {this, &QuendleItemButton::OnCoinChange});
}

void QuendleItemButton::OnDisable() {
  // Names the same object and method as OnEnable, which is what identifies the listener to remove.
  EventDispatcher::RemoveListener(EventKey::OnCoinChange, {this, &QuendleItemButton::OnCoinChange});
}

void QuendleItemButton::Apply(const Action& effect) {
  // Runs first, so that the refresh, the sound and the event follow an effect that has taken
  // place.
  effect();
  UpdateUI();
  Norvo::AudioSystem::AudioAssetExtension::PlayIfSet(soundUsed);
  onUsed.Invoke();
}

}  // namespace rq::Quendle::UI

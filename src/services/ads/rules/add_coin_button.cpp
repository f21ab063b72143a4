#include "services/ads/rules/add_coin_button.h"

#include "economy/display/money_displayer.h"
#include "economy/money/money_di.h"
#include "engine/gui/button.h"
#include "engine/gui/text.h"
#include "services/ads/ads_manager.h"

namespace rq {

void AddCoinButton::ButtonAddCoin_OnClick() {
  // Not bound to the button: a reward that was earned is paid even if the scene has gone by then.
  const auto pay = [self = Ref(this), bonus = coinBonus](const WaitToken<ShowRewardedResult>& show) {
    if (show.Result() != ShowRewardedResult::Finished) return;
    DataSystem::Money::MoneyDI::Coin().Plus(bonus);
    if (self && self->coinDisplayer) self->coinDisplayer->ShowPlusEffect(self->buttonAddCoint->Object(), bonus);
  };
  AdsManager::Rewarded().Show(whereCoin, "coin_bonus").OnFinish(pay);
}

void AddCoinButton::Describe(Fields& fields) {
  fields("buttonAddCoint", buttonAddCoint);
  fields("coinText", coinText);
  fields("coinBonus", coinBonus);
  fields("whereCoin", whereCoin);
  fields("coinDisplayer", coinDisplayer);
}

void AddCoinButton::Start() {
  coinText->SetText(fmt::format("+{}", coinBonus));
  buttonAddCoint->onClick.Add(this, &AddCoinButton::ButtonAddCoin_OnClick);
}

}  // namespace rq

#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "economy/amounts/amount.h"
#include "economy/money/money_base.h"

/// Buying with a currency as one step, so that a player never pays for what is not kept. Main thread only.
namespace rq::DataSystem::Money::Purchase {

enum class Result { Bought, NotEnough, Refused };

/// What the player is told when the save store refuses a purchase.
inline constexpr std::string_view kRefusedText = "Cannot save the purchase, your coins are kept";

/// When there is `price` of `money`, runs `store`, which writes what is bought and throws, with nothing written, when
/// it cannot; then takes the price, in the same frame. When the debit throws after `store` has returned, `undo`
/// takes back what `store` wrote. Either way the money is as it was, the failure is logged as an error and the
/// answer is `Refused`. Neither runs when there is too little money.
Result Buy(MoneyBase& money, const Decimal& price, const std::function<void()>& store,
           const std::function<void()>& undo, MoneyParameters parameters = {});

/// Buys `amount` of a singleton item of the catalogue. Throws `InvalidOperationError`, before anything is done, for
/// an item that is no singleton.
Result BuyItem(MoneyBase& money, const Decimal& price, const std::string& itemId,
               const GameItemSystem::Amount& amount = 1);

}  // namespace rq::DataSystem::Money::Purchase

/*
 * Stores the goods first and takes the money second, undoing the goods when the payment does not
 * go through.
 */
#include "economy/money/purchase.h"

#include "base/enum_names.h"
#include "base/errors.h"
#include "base/log.h"
#include "economy/items/game_item_table.h"
#include "economy/items/inventory_di.h"

namespace rq::DataSystem::Money::Purchase {

Result Buy(MoneyBase& money, const Decimal& price, const std::function<void()>& store,
           const std::function<void()>& undo, MoneyParameters parameters) {
  if (!money.IsEnoughAmount(price)) return Result::NotEnough;
  // Tells the handler below whether `store` returned. If it threw, nothing was written, and `undo`
  // would take units that the player already had.
  bool stored = false;
  try {
    store();
    stored = true;
    const MoneyTransactionData debit = money.Minus(price, std::move(parameters));
    // `Minus` can also fail by its answer, for instance with `Error` for a negative price, which
    // passes the balance check above.
    if (debit.result == MoneyTransactionResult::Success) return Result::Bought;
    Log::Error("A purchase of {} {} was not paid: {}", price.ToString(), money.Id(), EnumName(debit.result));
    Log::Guard(undo);
    return debit.result == MoneyTransactionResult::NotEnough ? Result::NotEnough : Result::Refused;
  } catch (const std::exception& error) {
    Log::Error("A purchase of {} {} was refused by the save store: {}", price.ToString(), money.Id(), error.what());
    if (stored) Log::Guard(undo);
    return Result::Refused;
  }
}

Result BuyItem(MoneyBase& money, const Decimal& price, const std::string& itemId,
               const GameItemSystem::Amount& amount) {
  // The undo subtracts from a single amount, which only a singleton item has.
  if (!GameItemSystem::GameItemTable::IsSingleton(itemId)) {
    throw InvalidOperationError("Only a singleton item can be bought: " + itemId);
  }
  // Capturing by reference is enough, because `Buy` runs both functions before it returns.
  return Buy(
      money, price, [&] { GameItemSystem::InventoryDI::Add(itemId, amount); },
      [&] { GameItemSystem::InventoryDI::Singleton::MinusAmount(itemId, amount); });
}

}  // namespace rq::DataSystem::Money::Purchase

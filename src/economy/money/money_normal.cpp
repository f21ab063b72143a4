/*
 * Keeps a currency's balance in the inventory and sends both adding and taking through `Transact`.
 * That method checks the request, stores the new balance, counts it in the event history and only
 * then emits the transaction.
 */
#include "economy/money/money_normal.h"

#include "base/log.h"
#include "economy/items/inventory_di.h"
#include "economy/player/ue_history.h"

namespace rq::DataSystem::Money {

using namespace GameItemSystem;
using namespace Norvo::UserEventHistorySystem;

Decimal MoneyNormal::Amount() const { return InventoryDI::Singleton::GetAmountLong(Id()); }

void MoneyNormal::SetAmount(const Decimal& amount) { InventoryDI::Singleton::SetAmount(Id(), amount.ToLong()); }

void MoneyNormal::SetDefaultAmount(const Decimal& amount) {
  // Asks whether an amount was ever stored, not whether it is 0, so a player who has spent
  // everything does not get the default again.
  if (InventoryDI::Singleton::IsAmountUndefined(Id())) InventoryDI::Add(Id(), amount.ToLong());
}

MoneyTransactionData MoneyNormal::Plus(const Decimal& amount, MoneyParameters parameters) {
  return Transact(MoneyTransactionType::Increase, amount, std::move(parameters));
}

MoneyTransactionData MoneyNormal::Minus(const Decimal& amount, MoneyParameters parameters) {
  return Transact(MoneyTransactionType::Decrease, amount, std::move(parameters));
}

// With a balance of 100, taking 30 stores 70, adds 30 to the minus event and emits. Taking 150
// answers `NotEnough` and leaves the balance, the history and the stream alone.
MoneyTransactionData MoneyNormal::Transact(MoneyTransactionType type, const Decimal& amount,
                                           MoneyParameters parameters) {
  const bool increases = type == MoneyTransactionType::Increase;
  MoneyTransactionData transaction{names.type, type, MoneyTransactionResult::Success, amount, std::move(parameters)};
  if (amount == 0) return transaction;

  if (amount < 0) {
    transaction.result = MoneyTransactionResult::Error;
  } else if (!increases && !IsEnoughAmount(amount)) {
    transaction.result = MoneyTransactionResult::NotEnough;
  } else {
    // Read once, as the base for the new balance and as the value to return to if the history
    // throws.
    const Decimal before = Amount();
    SetAmount(increases ? before + amount : before - amount);
    try {
      if (increases) {
        UEHistory_PlusMoney(amount);
      } else {
        UEHistory_MinusMoney(amount);
      }
    } catch (...) {
      // This goes through the inventory too, so its listeners are told of both the new and the
      // restored amount.
      SetAmount(before);  // The balance and its history change together or not at all.
      throw;
    }
    OnTransaction().Emit(transaction);
  }
  return transaction;
}

void MoneyNormal::UEHistory_PlusMoney(const Decimal& amount) const {
  UEHistory::PlusAmountToday(names.plusEvent, amount);
}

void MoneyNormal::UEHistory_MinusMoney(const Decimal& amount) const {
  UEHistory::PlusAmountToday(names.minusEvent, amount);
}

void MoneyNormal::NotifyTransactionData(const MoneyTransactionData&, bool) const {
  Log::Error("Chức năng Notify không hoạt động vì không có ToastSystem -> hãy import");
}

// The names are kept as a raw pointer and string views, so what is passed here must outlive the
// currency.
MoneyCoin::MoneyCoin(TransactionSubject onTransaction)
    : MoneyNormal({GameItemIdDefine::coin, MoneyType::Coin, UEHLibrary::plus_coin, UEHLibrary::minus_coin},
                  std::move(onTransaction)) {}

MoneyGem::MoneyGem(TransactionSubject onTransaction)
    : MoneyNormal({GameItemIdDefine::gem, MoneyType::Gem, UEHLibrary::plus_gem, UEHLibrary::minus_gem},
                  std::move(onTransaction)) {}

}  // namespace rq::DataSystem::Money

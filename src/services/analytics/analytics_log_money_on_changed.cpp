/*
 * Listens to the money system's transactions and passes the successful ones to the event library,
 * choosing the function by currency and direction.
 */
#include "services/analytics/analytics_log_money_on_changed.h"

#include "economy/money/money_di.h"
#include "services/analytics/analytics_log_event_library.h"

namespace rq {
namespace {

using namespace AnalyticsLogEventLibrary;
using namespace DataSystem::Money;

void LogTransaction(const MoneyTransactionData& data) {
  // A transaction without success moved no money, so it is skipped without an error line.
  if (data.result != MoneyTransactionResult::Success) return;
  const bool isCoin = data.moneyType == MoneyType::Coin;
  if (!isCoin && data.moneyType != MoneyType::Gem) {
    return Log::Error("Chưa code loại money này: {}", EnumName(data.moneyType));
  }
  const bool isPlus = data.transactionType == MoneyTransactionType::Increase;
  if (!isPlus && data.transactionType != MoneyTransactionType::Decrease) {
    return Log::Error("Chưa code loại transaction type này: {}", EnumName(data.transactionType));
  }
  // The four functions share one signature, so a pointer can be chosen: a Gem Decrease of 50 calls
  // MinusGem with 50.
  const auto send = isCoin ? (isPlus ? PlusCoin : MinusCoin) : (isPlus ? PlusGem : MinusGem);
  send(data.amount.ToInt(), data.Where(), data.Reason());
}

}  // namespace

void AnalyticsLogMoneyOnChanged::Start() { MoneyDI::OnTransaction().SubscribeUntilDestroy(LogTransaction, this); }

}  // namespace rq

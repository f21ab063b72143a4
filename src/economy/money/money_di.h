#pragma once

#include <string_view>

#include "economy/money/money_normal.h"

/// The player's two currencies: `MoneyDI::Coin().Plus(10)`. Main thread only.
namespace rq::DataSystem::Money::MoneyDI {

MoneyCoin& Coin();
MoneyGem& Gem();
/// The one stream that both currencies emit on.
const TransactionSubject& OnTransaction();

/// Logs and gives 0 for a type that is no currency.
Decimal GetAmount(MoneyType type);
bool IsMoneyId(std::string_view id);

/// `Plus` and `Minus` of the currency with that item id. Each throws `NotSupportedError` for another id.
MoneyTransactionData PlusMoney(std::string_view id, const Decimal& amount, MoneyParameters parameters);
MoneyTransactionData PlusMoney(std::string_view id, const Decimal& amount, std::string_view where = "",
                               std::string_view reason = "");
MoneyTransactionData MinusMoney(std::string_view id, const Decimal& amount, MoneyParameters parameters);
MoneyTransactionData MinusMoney(std::string_view id, const Decimal& amount, std::string_view where = "",
                                std::string_view reason = "");

/// Hands the transaction to its currency's `NotifyTransactionData`.
void NotifyMoneyTransactionData(const MoneyTransactionData& transaction, bool notifyWhenSuccess);

}  // namespace rq::DataSystem::Money::MoneyDI

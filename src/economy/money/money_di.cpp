/*
 * Holds the two currencies with the transaction stream they share, and routes calls made by type
 * or by item id to the right one. A lookup by type gives null, which its callers log, while a
 * lookup by id throws.
 */
#include "economy/money/money_di.h"

#include "base/enum_names.h"
#include "base/errors.h"
#include "base/immortal.h"
#include "base/log.h"

namespace rq::DataSystem::Money::MoneyDI {
namespace {

// Members are built in the order of declaration, so the subject must stay above the currencies
// that are constructed from it.
struct State {
  TransactionSubject onTransaction;
  MoneyCoin coin{onTransaction};
  MoneyGem gem{onTransaction};
};

MoneyNormal* Find(MoneyType type) {
  if (type == MoneyType::Coin) return &Coin();
  return type == MoneyType::Gem ? &Gem() : nullptr;
}

// Compares against the ids that the currencies report themselves, so the ids are not repeated
// here.
MoneyNormal& Require(std::string_view id) {
  if (id == Coin().Id()) return Coin();
  if (id == Gem().Id()) return Gem();
  throw NotSupportedError("Not support this money: " + std::string(id));
}

}  // namespace

MoneyCoin& Coin() { return Immortal<State>().coin; }

MoneyGem& Gem() { return Immortal<State>().gem; }

const TransactionSubject& OnTransaction() { return Immortal<State>().onTransaction; }

Decimal GetAmount(MoneyType type) {
  if (const MoneyNormal* money = Find(type)) return money->Amount();
  Log::Error("Not code for money type: {}", EnumName(type));
  return 0;
}

// True for exactly the ids that `Require` accepts, so a caller can ask first and avoid the
// exception.
bool IsMoneyId(std::string_view id) { return id == Coin().Id() || id == Gem().Id(); }

MoneyTransactionData PlusMoney(std::string_view id, const Decimal& amount, MoneyParameters parameters) {
  return Require(id).Plus(amount, std::move(parameters));
}

MoneyTransactionData PlusMoney(std::string_view id, const Decimal& amount, std::string_view where,
                               std::string_view reason) {
  return Require(id).Plus(amount, where, reason);
}

MoneyTransactionData MinusMoney(std::string_view id, const Decimal& amount, MoneyParameters parameters) {
  return Require(id).Minus(amount, std::move(parameters));
}

MoneyTransactionData MinusMoney(std::string_view id, const Decimal& amount, std::string_view where,
                                std::string_view reason) {
  return Require(id).Minus(amount, where, reason);
}

void NotifyMoneyTransactionData(const MoneyTransactionData& transaction, bool notifyWhenSuccess) {
  // The type comes from the transaction itself, so a default-constructed one, whose type is
  // `Null`, is logged and goes no further.
  const MoneyNormal* money = Find(transaction.moneyType);
  if (!money) return Log::Error("Chưa code loại MoneyType này: {}", EnumName(transaction.moneyType));
  money->NotifyTransactionData(transaction, notifyWhenSuccess);
}

}  // namespace rq::DataSystem::Money::MoneyDI

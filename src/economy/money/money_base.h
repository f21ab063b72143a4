#pragma once

#include <string>
#include <string_view>

#include "core/rx/subject.h"
#include "economy/money/money_transaction.h"

namespace rq::DataSystem::Money {

using TransactionSubject = Norvo::RxSystem::Subject<MoneyTransactionData>;

/// A currency. Main thread only.
class MoneyBase {
 public:
  explicit MoneyBase(TransactionSubject onTransaction = {}) : onTransactionInternal(std::move(onTransaction)) {}
  virtual ~MoneyBase() = default;

  virtual std::string Id() const = 0;
  virtual Decimal Amount() const = 0;
  /// Replaces the amount without a transaction.
  virtual void SetAmount(const Decimal& amount) = 0;
  /// Gives a player who has never had any this much.
  virtual void SetDefaultAmount(const Decimal& amount) = 0;
  bool IsEnoughAmount(const Decimal& amount) const { return Amount() >= amount; }

  /// Each answers `Error` for a negative amount, and taking answers `NotEnough`; then, as for zero, nothing happens.
  virtual MoneyTransactionData Plus(const Decimal& amount, MoneyParameters parameters) = 0;
  virtual MoneyTransactionData Minus(const Decimal& amount, MoneyParameters parameters) = 0;
  MoneyTransactionData Plus(const Decimal& amount, std::string_view where = "", std::string_view reason = "") {
    return Plus(amount, ParametersWhereReason::Create(where, reason));
  }
  MoneyTransactionData Minus(const Decimal& amount, std::string_view where = "", std::string_view reason = "") {
    return Minus(amount, ParametersWhereReason::Create(where, reason));
  }

  /// Carries each transaction that changed something, once the new amount is stored.
  const TransactionSubject& OnTransaction() const { return onTransactionInternal; }

 private:
  TransactionSubject onTransactionInternal;
};

}  // namespace rq::DataSystem::Money

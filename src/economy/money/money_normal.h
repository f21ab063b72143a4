#pragma once

#include <string>
#include <string_view>

#include "economy/money/money_base.h"

namespace rq::DataSystem::Money {

/// A currency kept as a singleton item of the inventory, in whole units, whose transactions the event history counts.
class MoneyNormal : public MoneyBase {
 public:
  using MoneyBase::Minus;
  using MoneyBase::Plus;

  std::string Id() const final { return names.id; }
  Money::MoneyType MoneyType() const { return names.type; }
  Decimal Amount() const final;
  void SetAmount(const Decimal& amount) final;
  void SetDefaultAmount(const Decimal& amount) final;
  MoneyTransactionData Plus(const Decimal& amount, MoneyParameters parameters) final;
  MoneyTransactionData Minus(const Decimal& amount, MoneyParameters parameters) final;

  /// Logs that there is no way to tell the player.
  void NotifyTransactionData(const MoneyTransactionData& transaction, bool notifyWhenSuccess) const;

 protected:
  struct Names {
    const char* id;
    Money::MoneyType type;
    std::string_view plusEvent;
    std::string_view minusEvent;
  };

  MoneyNormal(Names names, TransactionSubject onTransaction) : MoneyBase(std::move(onTransaction)), names(names) {}

 private:
  MoneyTransactionData Transact(MoneyTransactionType type, const Decimal& amount, MoneyParameters parameters);
  void UEHistory_PlusMoney(const Decimal& amount) const;
  void UEHistory_MinusMoney(const Decimal& amount) const;

  Names names;
};

/// The two currencies. Without a subject to share, each emits on one of its own.
struct MoneyCoin final : MoneyNormal {
  explicit MoneyCoin(TransactionSubject onTransaction = {});
};

struct MoneyGem final : MoneyNormal {
  explicit MoneyGem(TransactionSubject onTransaction = {});
};

}  // namespace rq::DataSystem::Money

#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include <boost/describe/enum.hpp>

#include "base/decimal.h"

namespace rq::DataSystem::Money {

enum class MoneyType { Null = -1, Coin, Gem };
BOOST_DESCRIBE_ENUM(MoneyType, Null, Coin, Gem)

enum class MoneyTransactionType { Null = -1, Increase, Decrease };
BOOST_DESCRIBE_ENUM(MoneyTransactionType, Null, Increase, Decrease)

enum class MoneyTransactionResult { Null = -1, Success, NotEnough, Cancel, Error };
BOOST_DESCRIBE_ENUM(MoneyTransactionResult, Null, Success, NotEnough, Cancel, Error)

/// What a caller tells about a transaction; empty when it tells nothing.
using MoneyParameters = std::map<std::string, std::variant<std::string, std::int64_t, double, bool>, std::less<>>;

namespace ParametersWhereReason {

/// The entries "where" and "reason", each left out when its text is empty.
MoneyParameters Create(std::string_view where, std::string_view reason);

}  // namespace ParametersWhereReason

/// One attempt to add or take money, and how it ended.
struct MoneyTransactionData {
  /// Each gives that parameter, if there is one. Throws `InvalidCastError` when it is not a text.
  std::optional<std::string> Where() const;
  std::optional<std::string> Reason() const;
  void SetWhere(std::string where);
  void SetReason(std::string reason);

  MoneyType moneyType = MoneyType::Null;
  MoneyTransactionType transactionType = MoneyTransactionType::Null;
  MoneyTransactionResult result = MoneyTransactionResult::Null;
  Decimal amount;  ///< As it was asked for.
  MoneyParameters parameters;
};

/// Some of one currency.
struct MoneyObject {
  MoneyType moneyType = MoneyType::Coin;
  Decimal amount;
};

}  // namespace rq::DataSystem::Money

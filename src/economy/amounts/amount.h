#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <string>
#include <variant>

#include <boost/describe/enum.hpp>

#include "base/big_int.h"
#include "base/decimal.h"

namespace rq::GameItemSystem {

enum class AmountType { Undefined, Long, Decimal, BigInt };
BOOST_DESCRIBE_ENUM(AmountType, Undefined, Long, Decimal, BigInt)

/// `Default` is the nearest whole number, except for a decimal result, which it leaves as it is.
enum class RoundType { Default, Down, Up };
BOOST_DESCRIBE_ENUM(RoundType, Default, Down, Up)

namespace ErrorMessageUtility {

std::string AmountTypeIsUndefined();
std::string NotSupportAmountType(AmountType type);
std::string NotSupportRoundType(RoundType type);

}  // namespace ErrorMessageUtility

/// A number of one of the three kinds that items are counted in. Any integer, decimal or big integer converts to it.
class Amount {
 public:
  Amount(std::signed_integral auto number) : value(std::int64_t{number}) {}
  Amount(const Decimal& number) : value(number) {}
  Amount(const BigInt& number) : value(number) {}

  AmountType Type() const;

  /// Each truncates toward zero where it must, and throws `OverflowError` when the value does not fit.
  std::int64_t ToLong() const;
  Decimal ToDecimal() const;
  BigInt ToBigInt() const;
  /// Also throws `NotSupportedError` unless the type is one of the three.
  Amount To(AmountType type) const;
  template <class Number>
  Number As() const {
    if constexpr (std::same_as<Number, Decimal>) {
      return ToDecimal();
    } else if constexpr (std::same_as<Number, BigInt>) {
      return ToBigInt();
    } else {
      return ToLong();
    }
  }

  /// By exact value, whatever the kinds.
  friend std::weak_ordering operator<=>(const Amount& a, const Amount& b);
  friend bool operator==(const Amount& a, const Amount& b) { return (a <=> b) == 0; }

 private:
  std::variant<std::int64_t, Decimal, BigInt> value;
};

/// Throws `NotSupportedError` with the text for a type that is not one of the three.
[[noreturn]] void RejectAmountType(AmountType type);

/// Calls `action` with the zero of that kind, so that one generic lambda serves all three.
template <class Action>
Amount WithAmountType(AmountType type, Action action) {
  if (type == AmountType::Long) return action(std::int64_t{});
  if (type == AmountType::Decimal) return action(Decimal());
  if (type == AmountType::BigInt) return action(BigInt());
  RejectAmountType(type);
}

}  // namespace rq::GameItemSystem

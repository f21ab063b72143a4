#pragma once

#include <cstdint>
#include <optional>

#include "economy/amounts/amount.h"

namespace rq::GameItemSystem {

/// Arithmetic whose result is a `Number`, with an operand of any kind. A whole `Number` drops the fraction of a sum and
/// rounds a product or a quotient by the round type: a 64-bit one halves to even, a big one halves up.
/// Throws `OverflowError`, `DivideByZeroError`, and `NotSupportedError` for an unknown kind or round type.
template <class Number>
struct AmountCalculator {
  static Amount Boxing(const Number& value, AmountType outputType) { return Amount(value).To(outputType); }
  /// An absent amount is zero.
  static Number Unboxing(const std::optional<Amount>& amount, AmountType type) {
    return amount.value_or(0).To(type).template As<Number>();
  }

  static Number Plus(const Number& value, const Amount& operand);
  static Number Minus(const Number& value, const Amount& operand);
  static Number Multi(const Number& value, const Amount& multiplier, RoundType roundType);
  static Number Divide(const Number& value, const Amount& divisor, RoundType roundType);

  /// The same for an amount that may be absent, which counts as zero.
  static Number PlusObj(const std::optional<Amount>& amount, const Amount& operand);
  static Number MinusObj(const std::optional<Amount>& amount, const Amount& operand);
  static Number MultiObj(const std::optional<Amount>& amount, const Amount& multiplier, RoundType roundType);
  static Number DivideObj(const std::optional<Amount>& amount, const Amount& divisor, RoundType roundType);
};

using AmountCalculator_Long = AmountCalculator<std::int64_t>;
using AmountCalculator_Decimal = AmountCalculator<Decimal>;
using AmountCalculator_BigInt = AmountCalculator<BigInt>;

/// Each uses the calculator of `type`.
Amount PlusIn(AmountType type, const std::optional<Amount>& amount, const Amount& operand);
Amount MinusIn(AmountType type, const std::optional<Amount>& amount, const Amount& operand);

}  // namespace rq::GameItemSystem

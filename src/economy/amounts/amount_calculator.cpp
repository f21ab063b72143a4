/*
 * Does arithmetic whose result type is fixed by `Number` while the operand's kind is known only at
 * run time. Sums, differences and products without decimals go through `Combine`; the rest are
 * rounded, by `Round` for 64-bit and decimal results and by the big integer functions for big
 * ones. The `Obj` versions settle what an absent amount means and then delegate, and `PlusIn` and
 * `MinusIn` choose the calculator from an `AmountType`.
 */
#include "economy/amounts/amount_calculator.h"

#include <functional>

#include "base/errors.h"
#include "economy/amounts/big_integer_extension.h"

namespace rq::GameItemSystem {
namespace {

using namespace BigIntegerExtension;

template <class Number>
constexpr bool kIsDecimal = std::same_as<Number, Decimal>;
template <class Number>
constexpr bool kIsBig = std::same_as<Number, BigInt>;

// Picks among ready values or among function pointers. With values, all three have been computed
// before the choice is made.
template <class Choice>
Choice Choose(RoundType type, Choice nearest, Choice down, Choice up) {
  if (type == RoundType::Default) return nearest;
  if (type == RoundType::Down) return down;
  if (type == RoundType::Up) return up;
  throw NotSupportedError(ErrorMessageUtility::NotSupportRoundType(type));
}

template <class Number>
Number Round(const Decimal& exact, RoundType type) {
  // For a 64-bit result 2.5 becomes 2 by default (halves go to even), 2 down and 3 up. A decimal
  // result keeps 2.5 by default.
  return Amount(Choose(type, kIsDecimal<Number> ? exact : exact.Round(), exact.Floor(), exact.Ceiling())).As<Number>();
}

// Naming the pointer type selects the overload, since each big integer division exists for both a
// decimal and a big integer divisor.
template <class Operand>
using BigOperation = BigInt (*)(const BigInt&, const Operand&);

// Whole numbers are combined as big integers, so that a 64-bit result that does not fit throws instead of wrapping.
template <class Number, class Operation>
Number Combine(const Amount& value, const Amount& operand, Operation operation) {
  // A 64-bit result is truncated after the operation, so 3 - 0.5 goes through 2.5 to 2. A big one
  // has its operand truncated first, so the same difference is 3.
  if (kIsDecimal<Number> || (!kIsBig<Number> && operand.Type() == AmountType::Decimal)) {
    return Amount(operation(value.ToDecimal(), operand.ToDecimal())).As<Number>();
  }
  return Amount(operation(value.ToBigInt(), operand.ToBigInt())).As<Number>();
}

}  // namespace

template <class Number>
Number AmountCalculator<Number>::Plus(const Number& value, const Amount& operand) {
  return Combine<Number>(value, operand, std::plus());
}

template <class Number>
Number AmountCalculator<Number>::Minus(const Number& value, const Amount& operand) {
  return Combine<Number>(value, operand, std::minus());
}

template <class Number>
Number AmountCalculator<Number>::Multi(const Number& value, const Amount& multiplier, RoundType roundType) {
  // Without a decimal the product is already whole, so the round type is not consulted.
  if (!kIsDecimal<Number> && multiplier.Type() != AmountType::Decimal) {
    return Combine<Number>(value, multiplier, std::multiplies());
  }
  if constexpr (kIsBig<Number>) {
    // The value itself stays out of `Decimal`, which it might not fit.
    return Choose(roundType, MultiplyRound, MultiplyFloor, MultiplyCeil)(value, multiplier.ToDecimal());
  } else {
    return Round<Number>(value * multiplier.ToDecimal(), roundType);
  }
}

template <class Number>
Number AmountCalculator<Number>::Divide(const Number& value, const Amount& divisor, RoundType roundType) {
  if constexpr (kIsBig<Number>) {
    const auto divideBy = [&]<class Operand>(const Operand& operand) {
      return Choose<BigOperation<Operand>>(roundType, DivideRound, DivideFloor, DivideCeil)(value, operand);
    };
    // A 64-bit divisor takes the big integer path too.
    return divisor.Type() == AmountType::Decimal ? divideBy(divisor.ToDecimal()) : divideBy(divisor.ToBigInt());
  } else {
    // Dividing as decimals keeps the fraction that the round type needs: 7 / 2 is 3.5, which gives
    // 3 down and 4 up.
    return Round<Number>(value / divisor.ToDecimal(), roundType);
  }
}

template <class Number>
Number AmountCalculator<Number>::PlusObj(const std::optional<Amount>& amount, const Amount& operand) {
  return Plus(amount.value_or(0).As<Number>(), operand);
}

template <class Number>
Number AmountCalculator<Number>::MinusObj(const std::optional<Amount>& amount, const Amount& operand) {
  return Minus(amount.value_or(0).As<Number>(), operand);
}

template <class Number>
Number AmountCalculator<Number>::MultiObj(const std::optional<Amount>& amount, const Amount& multiplier,
                                          RoundType roundType) {
  return amount ? Multi(amount->As<Number>(), multiplier, roundType) : Number();
}

template <class Number>
Number AmountCalculator<Number>::DivideObj(const std::optional<Amount>& amount, const Amount& divisor,
                                           RoundType roundType) {
  // This shortcut does not divide, so even a 64-bit divisor of zero gives zero here. Other absent
  // amounts go on to `Divide` as zero.
  if (!amount && !kIsDecimal<Number> && divisor.Type() == AmountType::Long) return Number();
  return Divide(amount.value_or(0).As<Number>(), divisor, roundType);
}

// The header only declares the arithmetic members, so other files link against these
// instantiations; another `Number` would need its own.
template struct AmountCalculator<std::int64_t>;
template struct AmountCalculator<Decimal>;
template struct AmountCalculator<BigInt>;

Amount PlusIn(AmountType type, const std::optional<Amount>& amount, const Amount& operand) {
  return WithAmountType(type, [&]<class Number>(Number) { return AmountCalculator<Number>::PlusObj(amount, operand); });
}

Amount MinusIn(AmountType type, const std::optional<Amount>& amount, const Amount& operand) {
  return WithAmountType(type,
                        [&]<class Number>(Number) { return AmountCalculator<Number>::MinusObj(amount, operand); });
}

}  // namespace rq::GameItemSystem

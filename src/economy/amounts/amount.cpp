/*
 * Converts an amount between its three kinds by visiting the variant that holds it, and compares
 * amounts across kinds. `To` chooses the target type through `WithAmountType` and leaves the
 * conversion to `As`, while comparison goes through fractions so that neither side is converted to
 * the other's kind. The texts for unsupported kinds and round types are built here as well.
 */
#include "economy/amounts/amount.h"

#include "base/enum_names.h"
#include "base/errors.h"
#include "base/overloaded.h"
#include "economy/amounts/big_integer_extension.h"

namespace rq::GameItemSystem {

std::string ErrorMessageUtility::AmountTypeIsUndefined() { return "Amount type is undefined"; }

std::string ErrorMessageUtility::NotSupportAmountType(AmountType type) {
  return "Not support amountType: " + EnumName(type);
}

std::string ErrorMessageUtility::NotSupportRoundType(RoundType type) {
  return "Not support round type: " + EnumName(type);
}

void RejectAmountType(AmountType type) {
  throw NotSupportedError(type == AmountType::Undefined ? ErrorMessageUtility::AmountTypeIsUndefined()
                                                        : ErrorMessageUtility::NotSupportAmountType(type));
}

AmountType Amount::Type() const {
  return std::visit(
      Overloaded{[](std::int64_t) { return AmountType::Long; }, [](const Decimal&) { return AmountType::Decimal; },
                 [](const BigInt&) { return AmountType::BigInt; }},
      value);
}

std::int64_t Amount::ToLong() const {
  return std::visit(
      Overloaded{[](std::int64_t number) { return number; }, [](const auto& number) { return number.ToLong(); }},
      value);
}

Decimal Amount::ToDecimal() const {
  return std::visit([](const auto& number) { return Decimal(number); }, value);
}

BigInt Amount::ToBigInt() const {
  return std::visit(Overloaded{[](const Decimal& number) { return number.ToBigInt(); },
                               [](const auto& number) { return BigInt(number); }},
                    value);
}

Amount Amount::To(AmountType type) const {
  // The zero passed in serves only to name the type; a kind outside the three throws before the
  // lambda is called.
  return WithAmountType(type, [this]<class Number>(Number) { return As<Number>(); });
}

std::weak_ordering operator<=>(const Amount& a, const Amount& b) {
  const auto fractionOf = [](const Amount& amount) {
    return amount.Type() == AmountType::Decimal ? BigIntegerExtension::GetFraction(amount.ToDecimal())
                                                : BigIntegerExtension::Fraction{amount.ToBigInt(), 1};
  };
  const auto left = fractionOf(a);
  const auto right = fractionOf(b);
  // Cross-multiplying avoids a division that would lose digits: 1.5 against 2 is 15/10 against
  // 2/1, so 15 * 1 is compared with 2 * 10. The order holds because both denominators are
  // positive, being 1 or a power of ten.
  return left.numerator * right.denominator <=> right.numerator * left.denominator;
}

}  // namespace rq::GameItemSystem

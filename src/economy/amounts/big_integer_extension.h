#pragma once

#include <string>
#include <string_view>

#include "base/big_int.h"
#include "base/decimal.h"

/// Big integers times and over decimals, and their short texts. The arithmetic is meant for numbers from zero up.
namespace rq::BigIntegerExtension {

struct Fraction {
  BigInt numerator;
  BigInt denominator;
};

/// The digits before and after a point. The latter have no zeros at their end, and may be none.
struct NumberParts {
  std::string integerPart;
  std::string decimalPart;
};

struct Abbreviation : NumberParts {
  std::string symbol;
};

/// The coefficient over ten to the power of the scale.
Fraction GetFraction(const Decimal& value);
/// Splits digits whose last `decimals` stand after the point.
NumberParts HandleNumberString(std::string_view digits, int decimals);

/// Each truncates the result to `decimals` digits after the point. Dividing throws `DivideByZeroError`.
NumberParts Multiply(const BigInt& number, const Decimal& multiplier, int decimals);
NumberParts Divide(const BigInt& number, const Decimal& divisor, int decimals);
NumberParts Divide(const BigInt& number, const BigInt& divisor, int decimals);

/// Only the first digit after the point counts: from 5 it rounds up, and from 1 it raises a ceiling.
BigInt MultiplyRound(const BigInt& number, const Decimal& multiplier);
BigInt MultiplyFloor(const BigInt& number, const Decimal& multiplier);
BigInt MultiplyCeil(const BigInt& number, const Decimal& multiplier);
BigInt DivideRound(const BigInt& number, const Decimal& divisor);
BigInt DivideFloor(const BigInt& number, const Decimal& divisor);
BigInt DivideCeil(const BigInt& number, const Decimal& divisor);
BigInt DivideRound(const BigInt& number, const BigInt& divisor);
BigInt DivideFloor(const BigInt& number, const BigInt& divisor);
BigInt DivideCeil(const BigInt& number, const BigInt& divisor);

/// The number in thousands (K), millions (M), billions (B) or trillions (T), truncated to one decimal.
/// Below 1000 it is whole and has no symbol.
Abbreviation AbbreviatedAnalytics(const BigInt& number);
/// "999", "1.9K", "2.5B"; past the trillions the symbols pile up, as in "1.5KT".
std::string Abbreviated(const BigInt& number);

}  // namespace rq::BigIntegerExtension

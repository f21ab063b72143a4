/*
 * Multiplies and divides big integers by decimals in integer arithmetic, and shortens numbers for
 * display. Factors become a `Fraction`, inverted for a division, and `Scaled` applies it while
 * keeping the wanted digits after the point. `PartsOf` turns that result into text and `Rounded`
 * into a whole number. The abbreviations are divisions by the largest unit that fits.
 */
#include "economy/amounts/big_integer_extension.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace rq::BigIntegerExtension {
namespace {

struct AbbreviatedData {
  std::int64_t number;
  std::string_view symbol;
};

// Must stay in ascending order: the search runs from the back to find the largest unit, and
// `Abbreviated` takes the front as the smallest.
constexpr std::array<AbbreviatedData, 4> listAbbreviated{{
    {1'000, "K"},
    {1'000'000, "M"},
    {1'000'000'000, "B"},
    {1'000'000'000'000, "T"},
}};

// The first digit after the point from which each mode goes up.
constexpr int kRoundFrom = 5;
constexpr int kCeilFrom = 1;
// Above any single digit, so the comparison in `Rounded` fails and the result stays truncated.
constexpr int kNever = 10;

// A zero value yields a zero denominator, so the error comes from the division in `Scaled`.
Fraction Inverse(const Decimal& value) {
  const auto [numerator, denominator] = GetFraction(value);
  return {denominator, numerator};
}

BigInt Scaled(const BigInt& number, const Fraction& factor, int decimals) {
  // The division comes last so that it truncates only once: 7 over 2 with one decimal is 7 * 10 *
  // 1 / 2 = 35, read as 3.5.
  return number * BigInt::PowerOfTen(decimals) * factor.numerator / factor.denominator;
}

NumberParts PartsOf(const BigInt& number, const Fraction& factor, int decimals) {
  return HandleNumberString(Scaled(number, factor, decimals).ToString(), decimals);
}

BigInt Rounded(const BigInt& number, const Fraction& factor, int upFrom) {
  const BigInt tenths = Scaled(number, factor, 1);
  const BigInt whole = tenths / 10;
  // With 35 tenths the whole is 3 and the digit 5, so rounding and ceiling give 4 and floor gives
  // 3. For 304 / 100 the tenths are 30, so even the ceiling stays at 3.
  return tenths - whole * 10 >= upFrom ? whole + 1 : whole;
}

}  // namespace

Fraction GetFraction(const Decimal& value) { return {value.Coefficient(), BigInt::PowerOfTen(value.Scale())}; }

NumberParts HandleNumberString(std::string_view digits, int decimals) {
  // Pads until at least one digit stands before the point: "5" with two decimals becomes "005",
  // split into "0" and "05".
  const auto missing = std::max<std::ptrdiff_t>(decimals + 1 - std::ssize(digits), 0);
  const std::string padded = std::string(missing, '0').append(digits);
  NumberParts parts{padded.substr(0, padded.size() - decimals), padded.substr(padded.size() - decimals)};
  // If all are zeros the search returns `npos`, and adding 1 wraps to 0, which erases the whole
  // part.
  parts.decimalPart.erase(parts.decimalPart.find_last_not_of('0') + 1);
  return parts;
}

NumberParts Multiply(const BigInt& number, const Decimal& multiplier, int decimals) {
  return PartsOf(number, GetFraction(multiplier), decimals);
}
NumberParts Divide(const BigInt& number, const Decimal& divisor, int decimals) {
  return PartsOf(number, Inverse(divisor), decimals);
}
NumberParts Divide(const BigInt& number, const BigInt& divisor, int decimals) {
  return PartsOf(number, {1, divisor}, decimals);
}

BigInt MultiplyRound(const BigInt& number, const Decimal& multiplier) {
  return Rounded(number, GetFraction(multiplier), kRoundFrom);
}
BigInt MultiplyFloor(const BigInt& number, const Decimal& multiplier) {
  return Rounded(number, GetFraction(multiplier), kNever);
}
BigInt MultiplyCeil(const BigInt& number, const Decimal& multiplier) {
  return Rounded(number, GetFraction(multiplier), kCeilFrom);
}

BigInt DivideRound(const BigInt& number, const Decimal& divisor) {
  return Rounded(number, Inverse(divisor), kRoundFrom);
}
BigInt DivideFloor(const BigInt& number, const Decimal& divisor) { return Rounded(number, Inverse(divisor), kNever); }
BigInt DivideCeil(const BigInt& number, const Decimal& divisor) { return Rounded(number, Inverse(divisor), kCeilFrom); }

BigInt DivideRound(const BigInt& number, const BigInt& divisor) { return Rounded(number, {1, divisor}, kRoundFrom); }
BigInt DivideFloor(const BigInt& number, const BigInt& divisor) { return Rounded(number, {1, divisor}, kNever); }
BigInt DivideCeil(const BigInt& number, const BigInt& divisor) { return Rounded(number, {1, divisor}, kCeilFrom); }

Abbreviation AbbreviatedAnalytics(const BigInt& number) {
  for (auto entry = listAbbreviated.rbegin(); entry != listAbbreviated.rend(); ++entry) {
    if (number >= entry->number) return {Divide(number, BigInt(entry->number), 1), std::string(entry->symbol)};
  }
  return {{number.ToString(), ""}, ""};
}

std::string Abbreviated(const BigInt& number) {
  const Abbreviation parts = AbbreviatedAnalytics(number);
  // Only trillions can leave 1000 or more: 1,500 trillion has the whole part 1500, which becomes
  // "1.5K" and then "1.5KT". The outer decimal digit is dropped in that case.
  if (const BigInt whole = BigInt::Parse(parts.integerPart); whole >= listAbbreviated.front().number) {
    return Abbreviated(whole) + parts.symbol;
  }
  return parts.integerPart + (parts.decimalPart.empty() ? "" : ".") + parts.decimalPart + parts.symbol;
}

}  // namespace rq::BigIntegerExtension

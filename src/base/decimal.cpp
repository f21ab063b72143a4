/*
 * Does decimal arithmetic on whole numbers. Sums, products and most quotients are formed as an
 * `Exact` in 512 bits, and `TryFit` then rounds once to a scale and coefficient that fit. `Fit`
 * turns a failure into an `OverflowError`, while `TryParse` returns nothing.
 */
#include "base/decimal.h"

#include <algorithm>
#include <cmath>

#include <boost/multiprecision/cpp_int.hpp>
#include <fmt/format.h>

#include "base/errors.h"
#include "base/invariant.h"

namespace rq {
namespace {

// Wide enough for every intermediate result, and never on the heap.
using Wide = boost::multiprecision::int512_t;

// The largest coefficient has 29 digits. A longer whole part cannot fit; one of 29 digits still
// may not, which `TryFit` finds out.
constexpr size_t kMaxWholeDigits = 29;

// The exponent must not be negative, as the cast would make it huge. `AtScale` therefore needs a
// scale no smaller than the value's own.
Wide PowerOfTen(int exponent) { return pow(Wide(10), static_cast<unsigned>(exponent)); }

// Twice the remainder is compared with the denominator: 25 / 10 is a tie and stays at the even 2,
// 35 / 10 goes to 4. The step away from zero takes its sign from the operands, because a quotient
// of 0 has none: -7 / 10 gives -1.
Wide DivideHalfToEven(const Wide& numerator, const Wide& denominator) {
  Wide quotient = numerator / denominator;
  const int half = Wide(2 * abs(numerator % denominator)).compare(abs(denominator));
  if (half < 0 || (half == 0 && quotient % 2 == 0)) return quotient;
  return quotient + numerator.sign() * denominator.sign();
}

Wide AtScale(const Decimal& value, int scale) { return value.Coefficient() * PowerOfTen(scale - value.Scale()); }

[[noreturn]] void Overflow() { throw OverflowError("The number does not fit a decimal"); }

}  // namespace

/// A result before rounding: `numerator / denominator`, divided by ten to the power of `scale`.
struct Decimal::Exact {
  Wide numerator;
  int scale = 0;
  Wide denominator = 1;

  /// Gives up as few digits after the point as it must.
  std::optional<Decimal> TryFit() const {
    // Every try rounds the exact value afresh. Rounding step by step would take 3.49 to 3.5 and
    // then to 4, instead of 3.
    for (int kept = std::min(scale, kMaxScale); kept >= 0; --kept) {
      const Wide rounded = DivideHalfToEven(numerator, denominator * PowerOfTen(scale - kept));
      if (abs(rounded) <= Max().coefficient) return Decimal(rounded.convert_to<Int128>(), kept);
    }
    return std::nullopt;
  }

  Decimal Fit() const {
    if (const auto fitted = TryFit()) return *fitted;
    Overflow();
  }
};

Decimal::Decimal(const BigInt& whole) : Decimal(Exact{whole.ToInt128()}.Fit()) {}

Decimal Decimal::FromFloat(float value) {
  if (!std::isfinite(value)) Overflow();
  // This gives one digit before the point and six after it. 0.1f becomes "1.000000e-01", so the
  // digits are 1000000 and the exponent is -1 - 6 = -7; 1000000 at scale 7 is then stripped to
  // 0.1.
  std::string text = fmt::format("{:.6e}", double{value});
  std::erase(text, '.');
  const size_t mark = text.find('e');
  const Wide digits = std::stoi(text.substr(0, mark));
  const int exponent = std::stoi(text.substr(mark + 1)) - 6;
  return Exact{digits * PowerOfTen(std::max(exponent, 0)), std::max(-exponent, 0)}.Fit().WithoutTrailingZeros();
}

std::optional<Decimal> Decimal::TryParse(std::string_view text) {
  const bool negative = text.starts_with('-');
  text.remove_prefix(negative);
  if (!Invariant::IsDigitsWithPoint(text)) return std::nullopt;

  std::string_view whole = text.substr(0, text.find('.'));
  // Without a point, `whole` is the entire text, and the `min` keeps the start within it.
  std::string fraction(text.substr(std::min(whole.size() + 1, text.size())));
  // Leading zeros must not count toward the limit of digits.
  whole.remove_prefix(std::min(whole.find_first_not_of('0'), whole.size()));
  if (whole.size() > kMaxWholeDigits) return std::nullopt;
  // Past the digit that decides the rounding, it only matters whether anything follows.
  if (constexpr size_t kDeciding = kMaxScale + 1; fraction.size() > kDeciding) {
    const bool more = fraction.find_first_not_of('0', kDeciding) != std::string::npos;
    fraction.resize(kDeciding);
    // Without this 1, a 5 as the deciding digit with more digits behind it would look like an
    // exact tie and might be rounded down.
    if (more) fraction += '1';
  }

  Wide digits = 0;
  for (const char digit : std::string(whole) + fraction) digits = digits * 10 + (digit - '0');
  return Exact{negative ? -digits : digits, static_cast<int>(fraction.size())}.TryFit();
}

Decimal Decimal::Parse(std::string_view text) {
  text = Invariant::Trim(text);
  const bool negative = Invariant::TakeSign(text);
  const std::string digits = Invariant::WithoutGroupSeparators(text);
  // With the shape checked here, an empty result from `TryParse` can only mean out of range.
  if (!Invariant::IsDigitsWithPoint(digits)) throw FormatError("The text is not a decimal");
  const auto magnitude = TryParse(digits);
  if (!magnitude) Overflow();
  return negative ? -*magnitude : *magnitude;
}

std::string Decimal::ToString() const {
  // Padding to one digit more than the scale leaves a digit before the point: 5 at scale 2 becomes
  // "005", then "0.05".
  std::string text = fmt::format("{:0{}}", coefficient < 0 ? -coefficient : coefficient, scale + 1);
  if (scale > 0) text.insert(text.end() - scale, '.');
  return coefficient < 0 ? "-" + text : text;
}

BigInt Decimal::ToBigInt() const { return coefficient / PowerOfTen(scale).convert_to<Int128>(); }

float Decimal::ToFloat() const { return Invariant::ParseFloat(ToString()).value(); }

Decimal Decimal::Floor() const {
  const auto unit = PowerOfTen(scale).convert_to<Int128>();
  // Division cuts toward zero, so a negative remainder takes one more off: -1.5 gives -1 - 1 = -2,
  // while -2.0 stays -2.
  return {coefficient / unit - (coefficient % unit < 0), 0};
}

Decimal Decimal::Round() const { return Exact{coefficient, 0, PowerOfTen(scale)}.Fit(); }

Decimal Decimal::WithoutTrailingZeros() const {
  Decimal result = *this;
  for (; result.scale > 0 && result.coefficient % 10 == 0; --result.scale) result.coefficient /= 10;
  return result;
}

Decimal operator+(const Decimal& a, const Decimal& b) {
  const int scale = std::max(a.scale, b.scale);
  return Decimal::Exact{AtScale(a, scale) + AtScale(b, scale), scale}.Fit();
}

Decimal operator*(const Decimal& a, const Decimal& b) {
  // Widened before multiplying, since two 96-bit coefficients can need 192 bits.
  return Decimal::Exact{Wide(a.coefficient) * b.coefficient, a.scale + b.scale}.Fit();
}

Decimal operator/(const Decimal& a, const Decimal& b) {
  if (b.coefficient == 0) throw DivideByZeroError("Division by zero");
  // Coefficients that divide evenly keep the difference of the scales: 3.00 / 2 is 1.50.
  if (a.scale >= b.scale && a.coefficient % b.coefficient == 0) {
    return {a.coefficient / b.coefficient, a.scale - b.scale};
  }
  // The extra `b.scale` cancels the divisor's scale, leaving a quotient at scale 28: 1 / 8 is
  // 10^28 / 8, which is stripped to 0.125.
  const Decimal::Exact quotient{AtScale(a, Decimal::kMaxScale + b.scale), Decimal::kMaxScale, b.coefficient};
  return quotient.Fit().WithoutTrailingZeros();
}

std::weak_ordering operator<=>(const Decimal& a, const Decimal& b) {
  if (a.scale == b.scale) return a.coefficient <=> b.coefficient;
  const int scale = std::max(a.scale, b.scale);
  return AtScale(a, scale).compare(AtScale(b, scale)) <=> 0;
}

}  // namespace rq

/*
 * Does the arithmetic of `BigInt` with Boost's unbounded integers, which `Digits` keeps out of the
 * header. Operators read their operands through `Value`, which puts a zero in place of a null
 * pointer, and wrap each result in new, constant digits through `Of`. That is why copies can share
 * them.
 */
#include "base/big_int.h"

#include <cmath>
#include <limits>

#include <boost/multiprecision/cpp_int.hpp>

#include "base/errors.h"
#include "base/immortal.h"
#include "base/invariant.h"

namespace rq {
namespace {

using Number = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>, boost::multiprecision::et_off>;

// Checks the range before converting, so a value is never cut to fit: 2147483648 as an `int`
// throws, and the message names 32 bits.
template <class Target>
Target Narrow(const Number& number) {
  if (number < std::numeric_limits<Target>::min() || number > std::numeric_limits<Target>::max()) {
    throw OverflowError("The number does not fit an integer of " + std::to_string(8 * sizeof(Target)) + " bits");
  }
  return number.convert_to<Target>();
}

}  // namespace

struct BigInt::Digits {
  Number number;
};

BigInt::BigInt(Int128 value) {
  // Zero stays null and allocates nothing. A computed zero, such as 5 - 5, does hold digits, so a
  // null pointer must not serve as the test for zero.
  if (value != 0) *this = Of({Number(value)});
}

BigInt BigInt::Of(Digits digits) {
  BigInt result;
  result.digits = std::make_shared<const Digits>(std::move(digits));
  return result;
}

const BigInt::Digits& BigInt::Value() const { return digits ? *digits : Immortal<Digits>(); }

BigInt BigInt::FromFloat(float value) {
  if (!std::isfinite(value)) throw OverflowError("An integer cannot hold " + Invariant::Text(value));
  return Of({Number(std::trunc(double{value}))});
}

BigInt BigInt::PowerOfTen(int exponent) { return Of({pow(Number(10), static_cast<unsigned>(exponent))}); }

std::optional<BigInt> BigInt::TryParse(std::string_view text) {
  text = Invariant::Trim(text);
  const bool negative = Invariant::TakeSign(text);
  // The emptiness check also guards the step below, where `size() - 1` would wrap. That step keeps
  // the last digit: "007" becomes "7", and "000" becomes "0".
  if (text.empty() || !Invariant::IsDigits(text)) return std::nullopt;
  // Boost would read a leading zero as the mark of an octal number.
  text.remove_prefix(std::min(text.find_first_not_of('0'), text.size() - 1));
  const Number magnitude{std::string(text)};
  return Of({negative ? -magnitude : magnitude});
}

BigInt BigInt::Parse(std::string_view text) {
  if (auto parsed = TryParse(text)) return *parsed;
  throw FormatError("The text is not an integer");
}

std::string BigInt::ToString() const { return Value().number.str(); }

int BigInt::ToInt() const { return Narrow<int>(Value().number); }

std::int64_t BigInt::ToLong() const { return Narrow<std::int64_t>(Value().number); }

Int128 BigInt::ToInt128() const { return Narrow<Int128>(Value().number); }

// Goes through decimal text, which leaves the rounding to the float parser.
float BigInt::ToFloat() const { return Invariant::ParseFloat(ToString()).value(); }

BigInt operator+(const BigInt& a, const BigInt& b) { return BigInt::Of({a.Value().number + b.Value().number}); }

BigInt operator-(const BigInt& a, const BigInt& b) { return BigInt::Of({a.Value().number - b.Value().number}); }

BigInt operator*(const BigInt& a, const BigInt& b) { return BigInt::Of({a.Value().number * b.Value().number}); }

BigInt operator/(const BigInt& a, const BigInt& b) {
  if (b.Value().number.is_zero()) throw DivideByZeroError("Division by zero");
  return BigInt::Of({a.Value().number / b.Value().number});
}

std::strong_ordering operator<=>(const BigInt& a, const BigInt& b) {
  // Boost's `compare` gives an `int` of which only the sign matters; comparing that with 0 makes
  // it an ordering.
  return a.Value().number.compare(b.Value().number) <=> 0;
}

}  // namespace rq

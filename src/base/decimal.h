#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/big_int.h"

namespace rq {

/// A 96-bit coefficient with a sign and 0 to 28 digits after the point. It keeps its scale, so 1.50 stays 1.50, yet
/// equals 1.5. A result that needs more digits is rounded half to even; one out of range throws `OverflowError`.
class Decimal {
 public:
  static constexpr int kMaxScale = 28;

  constexpr Decimal() = default;
  constexpr Decimal(std::integral auto whole) : coefficient(whole) {}
  /// Exact. Throws `OverflowError`.
  explicit Decimal(const BigInt& whole);

  /// Keeps 7 significant digits. Throws `OverflowError`, also for NaN.
  static Decimal FromFloat(float value);
  /// 79,228,162,514,264,337,593,543,950,335.
  static constexpr Decimal Max() { return {(Int128{1} << 96) - 1, 0}; }

  /// Reads digits with at most one point after an optional minus sign, and nothing else. Nothing when out of range.
  static std::optional<Decimal> TryParse(std::string_view text);
  /// Also allows a plus sign, commas between the whole digits and white space around. Throws `FormatError` or
  /// `OverflowError`.
  static Decimal Parse(std::string_view text);
  /// Every digit of the scale; a zero has no minus sign.
  std::string ToString() const;

  /// The value is `Coefficient()` divided by ten to the power of `Scale()`.
  Int128 Coefficient() const { return coefficient; }
  int Scale() const { return scale; }

  /// Each truncates toward zero and throws `OverflowError` when the result does not fit.
  int ToInt() const { return ToBigInt().ToInt(); }
  std::int64_t ToLong() const { return ToBigInt().ToLong(); }
  BigInt ToBigInt() const;
  float ToFloat() const;

  Decimal Floor() const;
  Decimal Ceiling() const { return -(-*this).Floor(); }
  /// The nearest whole number; of two, the even one.
  Decimal Round() const;

  Decimal operator-() const { return {-coefficient, scale}; }
  friend Decimal operator+(const Decimal& a, const Decimal& b);
  friend Decimal operator-(const Decimal& a, const Decimal& b) { return a + -b; }
  friend Decimal operator*(const Decimal& a, const Decimal& b);
  /// Throws `DivideByZeroError`.
  friend Decimal operator/(const Decimal& a, const Decimal& b);
  Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
  Decimal& operator-=(const Decimal& other) { return *this = *this - other; }
  friend std::weak_ordering operator<=>(const Decimal& a, const Decimal& b);
  friend bool operator==(const Decimal& a, const Decimal& b) { return (a <=> b) == 0; }

 private:
  struct Exact;

  constexpr Decimal(Int128 coefficient, int scale) : coefficient(coefficient), scale(scale) {}
  Decimal WithoutTrailingZeros() const;

  Int128 coefficient = 0;
  int scale = 0;
};

}  // namespace rq

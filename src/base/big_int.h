#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace rq {

__extension__ using Int128 = __int128;

/// A signed integer of any size. Copies share their digits.
class BigInt {
 public:
  BigInt() = default;
  BigInt(Int128 value);
  /// Use `FromFloat`, which says that the fraction is lost.
  BigInt(std::floating_point auto) = delete;

  /// Truncates toward zero. Throws `OverflowError` for NaN and the infinities.
  static BigInt FromFloat(float value);
  static BigInt PowerOfTen(int exponent);

  /// Reads decimal digits after an optional sign, with white space allowed around them.
  static std::optional<BigInt> TryParse(std::string_view text);
  /// As `TryParse`, but throws `FormatError`.
  static BigInt Parse(std::string_view text);
  std::string ToString() const;

  /// Each throws `OverflowError` when the value does not fit.
  int ToInt() const;
  std::int64_t ToLong() const;
  Int128 ToInt128() const;
  /// The nearest float; an infinity beyond its range.
  float ToFloat() const;

  BigInt operator-() const { return BigInt() - *this; }
  friend BigInt operator+(const BigInt& a, const BigInt& b);
  friend BigInt operator-(const BigInt& a, const BigInt& b);
  friend BigInt operator*(const BigInt& a, const BigInt& b);
  /// Truncates toward zero. Throws `DivideByZeroError`.
  friend BigInt operator/(const BigInt& a, const BigInt& b);
  friend std::strong_ordering operator<=>(const BigInt& a, const BigInt& b);
  friend bool operator==(const BigInt& a, const BigInt& b) { return (a <=> b) == 0; }

 private:
  struct Digits;

  static BigInt Of(Digits digits);
  const Digits& Value() const;

  std::shared_ptr<const Digits> digits;  ///< Null stands for zero.
};

}  // namespace rq

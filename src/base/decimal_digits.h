#pragma once

#include <string>
#include <string_view>

namespace rq {

/// A finite number as a row of decimal digits, which is what number texts are rounded in and written from.
class DecimalDigits {
 public:
  /// From digits with an optional minus sign and point.
  explicit DecimalDigits(std::string_view plain);
  /// From a finite value, rounded to that many significant digits.
  DecimalDigits(double value, int significant);

  /// Rounds half away from zero to that many digits after the point.
  void RoundToFraction(int count) { Keep(point + count); }

  /// Never true of zero.
  bool IsNegative() const { return negative && !digits.empty(); }
  /// The power of ten of the first digit; 0 for zero.
  int Exponent() const { return digits.empty() ? 0 : point - 1; }
  /// Divides by ten to that power.
  void Shift(int exponent) { point -= exponent; }

  /// The digits before the point, with zeros in front up to `minimum`.
  std::string Whole(int minimum) const;
  /// The point and the digits after it, with zeros behind up to `minimum`; empty when there are none.
  std::string PointAndFraction(int minimum) const;

 private:
  void Keep(int count);
  void Normalize();
  char At(int index) const;

  bool negative = false;
  std::string digits;  ///< Without zeros at either end, so empty for zero.
  int point = 0;       ///< How many digits stand before the point; may lie outside `digits`.
};

}  // namespace rq

#pragma once

#include <charconv>
#include <concepts>

namespace rq {

/// `std::from_chars` for integers, in any base.
template <std::integral T>
std::from_chars_result FromChars(const char* first, const char* last, T& value, int base = 10) {
  return std::from_chars(first, last, value, base);
}

/// `std::from_chars` for floating point in its general format, which not every standard library offers: an optional
/// minus, then decimal digits with an optional point and exponent, or "inf", "infinity" or "nan", in any case. No
/// white space, plus sign or hexadecimal. The nearest value, whatever the locale; one out of range is left unchanged.
std::from_chars_result FromChars(const char* first, const char* last, float& value);
std::from_chars_result FromChars(const char* first, const char* last, double& value);

}  // namespace rq

/*
 * Keeps a number as its significant digits and the position of the point, so rounding and writing
 * work on characters. Both constructors end with a normalized row, and `Keep` restores that form
 * after rounding.
 */
#include "base/decimal_digits.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/invariant.h"

namespace rq {

// `negative` is initialized first, so the sign is gone before the digits are copied. "0.05"
// becomes the digit 5 with `point` at -1.
DecimalDigits::DecimalDigits(std::string_view plain) : negative(Invariant::TakeSign(plain)), digits(plain) {
  point = static_cast<int>(std::min(digits.find('.'), digits.size()));
  std::erase(digits, '.');
  Normalize();
}

DecimalDigits::DecimalDigits(double value, int significant) {
  // The library rounds halves to even, so it is asked for far more digits than are kept.
  const std::string text = fmt::format("{:.40e}", value);
  const size_t mark = text.find('e');
  *this = DecimalDigits(std::string_view(text).substr(0, mark));
  Shift(-std::stoi(text.substr(mark + 1)));
  Keep(significant);
}

std::string DecimalDigits::Whole(int minimum) const {
  std::string text;
  // Positions outside the row read as 0, which fills both ends: digits 12 with `point` 4 give
  // "1200".
  for (int index = std::min(0, point - minimum); index < point; ++index) text += At(index);
  return text;
}

std::string DecimalDigits::PointAndFraction(int minimum) const {
  std::string text;
  const int end = std::max(static_cast<int>(digits.size()), point + minimum);
  for (int index = point; index < end; ++index) text += At(index);
  return text.empty() ? text : "." + text;
}

// The count can be zero or negative. 0.5 kept to 0 digits rounds up to 1; below 0, `At` gives 0
// and the result is zero.
void DecimalDigits::Keep(int count) {
  if (count >= std::ssize(digits)) return;
  const bool up = At(count) >= '5';
  digits.resize(std::max(count, 0));
  if (up) {
    while (digits.ends_with('9')) digits.pop_back();
    if (digits.empty()) {
      digits = "1";
      ++point;
    } else {
      ++digits.back();
    }
  }
  Normalize();
}

void DecimalDigits::Normalize() {
  digits.erase(digits.find_last_not_of('0') + 1);
  const size_t zeros = std::min(digits.find_first_not_of('0'), digits.size());
  digits.erase(0, zeros);
  point = digits.empty() ? 0 : point - static_cast<int>(zeros);
}

char DecimalDigits::At(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }

}  // namespace rq

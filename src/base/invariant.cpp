/*
 * Turns numbers into text and back in a form that does not depend on the device's locale.
 * `GeneralText` chooses between plain and exponent notation for both widths. The parsers trim the
 * text and check its whole shape themselves before a library function converts it, because those
 * functions accept more forms or stop quietly at the first odd character. The small text helpers
 * at the end serve these parsers and callers outside.
 */
#include "base/invariant.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "base/decimal_digits.h"

namespace rq::Invariant {
namespace {

constexpr int kSmallestPlainExponent = -4;

std::string GeneralText(double value, int significant) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  DecimalDigits digits(value, significant);
  std::string suffix;
  // Beyond these bounds the plain form would need a run of zeros: 1e15 with 15 digits becomes
  // "1E+15", and 0.00001 becomes "1E-05".
  if (const int exponent = digits.Exponent(); exponent < kSmallestPlainExponent || exponent >= significant) {
    digits.Shift(exponent);
    // Writes the sign and at least two digits: 5 gives "+05" and 100 gives "+100".
    suffix = fmt::format("E{:+03}", exponent);
  }
  return (digits.IsNegative() ? "-" : "") + digits.Whole(1) + digits.PointAndFraction(0) + suffix;
}

// Keeps out forms that `strtod_l` would take, such as "0x1A", "inf" or "nan". The words are
// compared before the sign is taken, so "+Infinity" fails.
bool IsRealNumber(std::string_view text) {
  if (text == "NaN" || text == "Infinity" || text == "-Infinity") return true;
  TakeSign(text);
  const size_t mark = text.find_first_of("eE");
  if (!IsDigitsWithPoint(text.substr(0, mark))) return false;
  if (mark == std::string_view::npos) return true;
  std::string_view exponent = text.substr(mark + 1);
  TakeSign(exponent);
  // `IsDigits` accepts the empty text, so "1e" and "1e+" need the separate check.
  return !exponent.empty() && IsDigits(exponent);
}

template <class Real>
std::optional<Real> ParseReal(std::string_view text, Real (*convert)(const char*, char**, locale_t)) {
  // Made once and kept for the run. Under a locale with a decimal comma, conversion would stop at
  // the point.
  static const locale_t kPlainLocale = newlocale(LC_ALL_MASK, "C", nullptr);
  text = Trim(text);
  if (!IsRealNumber(text)) return std::nullopt;
  // The shape is already checked, so no end pointer is needed. An exponent too large gives
  // infinity, not nothing.
  return convert(std::string(text).c_str(), nullptr, kPlainLocale);
}

template <class Integer>
std::optional<Integer> ParseInteger(std::string_view text) {
  text = Trim(text);
  std::string_view digits = text;
  // `from_chars` takes a minus but no plus, so only a plus is cut off. For an unsigned type it
  // takes no minus either, so "-5" gives nothing.
  if (!TakeSign(digits)) text = digits;
  Integer value = 0;
  if (!IsDigits(digits) || std::from_chars(text.begin(), text.end(), value).ec != std::errc()) return std::nullopt;
  return value;
}

}  // namespace

std::string Text(double value) { return GeneralText(value, kDoubleDigits); }

std::string Text(float value) { return GeneralText(value, kFloatDigits); }

std::optional<double> ParseDouble(std::string_view text) { return ParseReal(text, strtod_l); }

std::optional<float> ParseFloat(std::string_view text) { return ParseReal(text, strtof_l); }

std::optional<std::int64_t> ParseLong(std::string_view text) { return ParseInteger<std::int64_t>(text); }

std::optional<std::uint64_t> ParseULong(std::string_view text) { return ParseInteger<std::uint64_t>(text); }

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
  // When all is white space the search gives `npos`, and the minimum turns that into the full
  // length, leaving an empty view.
  text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
  // On an empty view `npos` + 1 wraps to 0, so the result stays empty.
  return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& letter : lower) {
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  return lower;
}

bool TakeSign(std::string_view& text) {
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  return negative;
}

bool IsDigits(std::string_view text) { return text.find_first_not_of("0123456789") == std::string_view::npos; }

bool IsDigitsWithPoint(std::string_view text) {
  const size_t point = text.find('.');
  if (point == std::string_view::npos) return !text.empty() && IsDigits(text);
  // The size check rejects a lone point, while "5." and ".5" pass. A second point fails as a
  // non-digit in the fraction.
  return text.size() > 1 && IsDigits(text.substr(0, point)) && IsDigits(text.substr(point + 1));
}

// For "-1,234.5,6" the range is "1,234", and the result is "-1234.5,6". Without a digit or point
// the range is empty and the text stays as it was.
std::string WithoutGroupSeparators(std::string_view text) {
  const size_t first = std::min(text.find_first_of("0123456789."), text.size());
  const size_t end = std::min(text.find_first_not_of("0123456789,", first), text.size());
  std::string whole(text.substr(first, end - first));
  std::erase(whole, ',');
  return std::string(text).replace(first, end - first, whole);
}

}  // namespace rq::Invariant

#include "base/chars.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

#include <locale.h>

namespace rq {
namespace {

/// Where a number in the general format may begin, after its sign.
bool Opens(char letter) {
  const auto lower = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return std::isdigit(static_cast<unsigned char>(letter)) || letter == '.' || lower == 'i' || lower == 'n';
}

template <class T, class Parse>
std::from_chars_result Convert(const char* first, const char* last, T& value, Parse parse) {
  const char* digits = first != last && *first == '-' ? first + 1 : first;
  if (digits == last || !Opens(*digits)) return {first, std::errc::invalid_argument};
  // The C library would read "0x" as the start of a hexadecimal number; the general format reads the zero alone.
  if (digits + 1 < last && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
    value = digits == first ? T(0) : -T(0);
    return {digits + 1, std::errc()};
  }
  static const locale_t plain = newlocale(LC_ALL_MASK, "C", locale_t{});
  const std::string text(first, last);
  char* end = nullptr;
  errno = 0;
  const T parsed = parse(text.c_str(), &end, plain);
  const char* stop = first + (end - text.c_str());
  if (stop == first) return {first, std::errc::invalid_argument};
  // The C library also says so of a subnormal result, which the general format gives as it is.
  if (errno == ERANGE && (std::isinf(parsed) || parsed == 0)) return {stop, std::errc::result_out_of_range};
  value = parsed;
  return {stop, std::errc()};
}

}  // namespace

std::from_chars_result FromChars(const char* first, const char* last, float& value) {
  return Convert(first, last, value, strtof_l);
}

std::from_chars_result FromChars(const char* first, const char* last, double& value) {
  return Convert(first, last, value, strtod_l);
}

}  // namespace rq

#pragma once

#include <concepts>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "base/decimal.h"
#include "base/decimal_digits.h"

namespace rq::Invariant {

/// A number or a text handed to `Format`.
struct FormatArgument {
  FormatArgument(float value);
  FormatArgument(double value);
  FormatArgument(const Decimal& value);
  FormatArgument(const BigInt& value);
  FormatArgument(std::integral auto value) : FormatArgument(Decimal(value)) {}
  FormatArgument(std::string_view text) : text(text) {}
  FormatArgument(const std::string& text) : text(text) {}
  FormatArgument(const char* text) : text(text) {}

  std::string text;                     ///< What a slot without a pattern shows.
  std::optional<DecimalDigits> digits;  ///< Only a finite number has them.
};

/// What `Format` does, once its arguments are converted.
std::string FormatList(std::string_view format, std::initializer_list<FormatArgument> arguments);

/// Fills slots such as "{0}", "{1:00}" and "{0:#,##0.##}"; "{{" and "}}" stand for braces. In a pattern, 0 is a digit
/// that always shows, # one that shows when needed, and a comma asks for thousands. Halves round away from zero, after
/// a float has been rounded to 7 digits, and a zero has no minus sign. Throws `FormatError`.
template <class... Arguments>
std::string Format(std::string_view format, const Arguments&... arguments) {
  return FormatList(format, {FormatArgument(arguments)...});
}

}  // namespace rq::Invariant

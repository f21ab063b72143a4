#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Texts that read the same on every device: a point before the fraction, a comma between thousands.
namespace rq::Invariant {

/// How many significant digits a text keeps.
inline constexpr int kDoubleDigits = 15;
inline constexpr int kFloatDigits = 7;

/// The value to 15 significant digits, halves away from zero: "0.1", "1E+15", "1E-05", "NaN", "-Infinity".
std::string Text(double value);
/// The same to 7 significant digits: "0.3333333", "1E+07".
std::string Text(float value);

/// Each reads a sign, digits with a point and an exponent, or "NaN", "Infinity" or "-Infinity", with white space
/// allowed around, and gives the nearest value.
std::optional<double> ParseDouble(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

/// Each reads a sign and digits, with white space allowed around. Nothing when out of range.
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<std::uint64_t> ParseULong(std::string_view text);

/// The text without the white space at its ends.
std::string_view Trim(std::string_view text);
/// The text with its ASCII letters in lower case.
std::string ToLower(std::string_view text);

/// Removes a leading plus or minus sign and tells whether it was a minus.
bool TakeSign(std::string_view& text);
/// Whether there is nothing but ASCII digits; true of the empty text.
bool IsDigits(std::string_view text);
/// Whether there is at least one digit, at most one point and nothing else.
bool IsDigitsWithPoint(std::string_view text);
/// The text without the commas that follow a digit of its whole part.
std::string WithoutGroupSeparators(std::string_view text);

}  // namespace rq::Invariant

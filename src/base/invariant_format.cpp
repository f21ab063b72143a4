/*
 * Fills the numbered slots of a format text. `FormatList` copies plain characters and hands each
 * slot to `FillSlot`, which picks the argument and, if there is a pattern, lets `ApplyPattern` lay
 * out its digits. Each argument carries its ready text, and finite numbers their digits too, so
 * the conversion is done before any slot is read.
 */
#include "base/invariant_format.h"

#include <algorithm>
#include <cmath>

#include "base/errors.h"
#include "base/invariant.h"

namespace rq::Invariant {
namespace {

constexpr int kGroupSize = 3;

[[noreturn]] void Reject(std::string_view format) { throw FormatError("Bad format: " + std::string(format)); }

// Takes the digits by value because it rounds them, and another slot may use the same argument.
std::string ApplyPattern(DecimalDigits digits, std::string_view pattern) {
  std::string wholePlaces(pattern.substr(0, pattern.find('.')));
  const std::string_view fractionPlaces = pattern.substr(std::min(wholePlaces.size() + 1, pattern.size()));
  const bool grouped = std::erase(wholePlaces, ',') > 0;
  // Commas were erased from the whole part only, so one after the point fails here, as does a
  // second point.
  if ((wholePlaces + std::string(fractionPlaces)).find_first_not_of("#0") != std::string::npos) Reject(pattern);

  // Comes before the whole part is read, since rounding can carry into it: 999.96 under "0.0"
  // becomes "1000.0".
  digits.RoundToFraction(static_cast<int>(fractionPlaces.size()));
  // Places from the first 0 onward are required, even a later #: "###0" requires one digit, "0##"
  // three.
  const size_t optionalPlaces = std::min(wholePlaces.find('0'), wholePlaces.size());
  std::string whole = digits.Whole(static_cast<int>(wholePlaces.size() - optionalPlaces));
  if (grouped) {
    // "1234567" gets a comma at 4, then at 1: "1,234,567". For "123" the start is 0, so no comma
    // leads.
    for (auto at = std::ssize(whole) - kGroupSize; at > 0; at -= kGroupSize) whole.insert(whole.begin() + at, ',');
  }
  // "0#" requires one fraction digit. Without a 0, `npos` + 1 wraps to 0.
  const std::string fraction = digits.PointAndFraction(static_cast<int>(fractionPlaces.rfind('0') + 1));
  return (digits.IsNegative() ? "-" : "") + whole + fraction;
}

std::string FillSlot(std::string_view slot, std::initializer_list<FormatArgument> arguments) {
  const std::string_view position = slot.substr(0, slot.find(':'));
  const std::string_view pattern = slot.substr(std::min(position.size() + 1, slot.size()));
  const auto index = ParseULong(position);
  // `ParseULong` alone would allow a sign or spaces, and `IsDigits` alone an empty position.
  if (!IsDigits(position) || !index || *index >= arguments.size()) Reject(slot);
  const FormatArgument& argument = arguments.begin()[*index];
  return argument.digits && !pattern.empty() ? ApplyPattern(*argument.digits, pattern) : argument.text;
}

}  // namespace

FormatArgument::FormatArgument(float value) : text(Text(value)) {
  if (std::isfinite(value)) digits.emplace(value, kFloatDigits);
}

FormatArgument::FormatArgument(double value) : text(Text(value)) {
  if (std::isfinite(value)) digits.emplace(value, kDoubleDigits);
}

// `digits` is built from the member `text`, which must therefore stay declared before it.
FormatArgument::FormatArgument(const Decimal& value) : text(value.ToString()), digits(text) {}

FormatArgument::FormatArgument(const BigInt& value) : text(value.ToString()), digits(text) {}

std::string FormatList(std::string_view format, std::initializer_list<FormatArgument> arguments) {
  std::string result;
  for (size_t at = 0; at < format.size(); ++at) {
    const std::string_view rest = format.substr(at);
    if (rest.starts_with("{{") || rest.starts_with("}}")) {
      // Adds one brace and skips two, as the loop also advances.
      result += format[at++];
    } else if (rest.starts_with('{') || rest.starts_with('}')) {
      const size_t close = rest.find('}');
      // Zero means a closing brace without an opening one.
      if (close == 0 || close == std::string_view::npos) Reject(format);
      result += FillSlot(rest.substr(1, close - 1), arguments);
      // Lands on the closing brace, which the loop then steps past.
      at += close;
    } else {
      result += format[at];
    }
  }
  return result;
}

}  // namespace rq::Invariant

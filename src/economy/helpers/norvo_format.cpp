/*
 * Converts times, money, dates and floats to text, and parses dates and numbers back. The parsers
 * report bad text by throwing, and the two `Try` functions pass such a parser to one shared
 * template that turns the exception into a log entry and a false result. Dates are written and
 * read through the same pattern lookup, so both directions agree.
 */
#include "economy/helpers/norvo_format.h"

#include "base/errors.h"
#include "base/invariant.h"
#include "base/log.h"

namespace rq::NorvoFormat {
namespace {

DateTime::Pattern PatternOf(DateTimeFormat format) {
  if (format == DateTimeFormat::OnlyDate) return DateTime::Pattern::Date;
  if (format == DateTimeFormat::OnlyTime) return DateTime::Pattern::Time;
  if (format == DateTimeFormat::DateAndTime) return DateTime::Pattern::DateAndTime;
  throw NotSupportedError("Chưa code định dạng này");
}

// `Number` is deduced from both the parser and `result`, so the two must match. Only `Error` and
// its subclasses are caught; other exceptions pass through.
template <class Number>
bool TryParse(Number (*parse)(std::string_view), std::string_view text, Number& result) {
  try {
    result = parse(text);
    return true;
  } catch (const Error& error) {
    Log::Error(error.what());
    result = 0;
    return false;
  }
}

}  // namespace

std::string FormatTime(std::string_view format, std::int64_t seconds) {
  // For 3725 seconds, "mm:ss" gives "62:05" and "hh:mm:ss" gives "01:02:05": minutes run past 59
  // only where no hour field takes them up.
  if (format == "mm:ss") return Format("{0:00}:{1:00}", seconds / 60, seconds % 60);
  if (format == "hh:mm:ss") return Format("{0:00}:{1:00}:{2:00}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
  throw FormatError("Format không hợp lệ hoặc chưa code");
}

std::string FormatMoney(float money) { return Format("{0:0.#######}", money); }

std::string DateTimeToString(DateTime dateTime, DateTimeFormat format) { return dateTime.ToString(PatternOf(format)); }

DateTime StringToDateTime(std::string_view text, DateTimeFormat format) {
  return DateTime::Parse(text, PatternOf(format));
}

std::string FloatToString(float value) { return Invariant::Text(value); }

float StringToFloat(std::string_view text) {
  // Separators go first, so "1,234.5" is parsed as 1234.5.
  if (const auto value = Invariant::ParseFloat(Invariant::WithoutGroupSeparators(text))) return *value;
  throw FormatError("The text is not a number");
}

bool TryStringToFloat(std::string_view text, float& result) { return TryParse(StringToFloat, text, result); }

bool TryStringToDecimal(std::string_view text, Decimal& result) { return TryParse(StringToDecimal, text, result); }

}  // namespace rq::NorvoFormat

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/date_time.h"
#include "base/decimal.h"
#include "base/invariant_format.h"

/// Numbers, times and dates as texts that read the same on every device.
namespace rq::NorvoFormat {

enum class DateTimeFormat {
  OnlyDate,     ///< "dd-MM-yyyy"
  OnlyTime,     ///< "HH:mm:ss"
  DateAndTime,  ///< "dd-MM-yyyy HH:mm:ss"
};

using Invariant::Format;

/// Seconds as "mm:ss" or "hh:mm:ss", whose first field has no limit. Throws `FormatError` for another format.
std::string FormatTime(std::string_view format, std::int64_t seconds);
/// Up to seven decimals, without zeros at the end.
std::string FormatMoney(float money);

/// Each throws `NotSupportedError` for an unknown format; parsing throws `FormatError` unless the text matches exactly.
std::string DateTimeToString(DateTime dateTime, DateTimeFormat format);
DateTime StringToDateTime(std::string_view text, DateTimeFormat format);

std::string FloatToString(float value);
inline std::string DecimalToString(const Decimal& value) { return value.ToString(); }

/// Each allows commas between thousands. Throws `FormatError`, or `OverflowError` for a decimal out of range.
float StringToFloat(std::string_view text);
inline Decimal StringToDecimal(std::string_view text) { return Decimal::Parse(text); }

/// Each logs what the above would throw, sets `result` to 0 and answers false.
bool TryStringToFloat(std::string_view text, float& result);
bool TryStringToDecimal(std::string_view text, Decimal& result);

}  // namespace rq::NorvoFormat

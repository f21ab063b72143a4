/*
 * Checks, reads and writes dates and times. The constructor and the text readers both go through
 * `DayOf` and `TimeOf`, so they accept the same ranges. Texts are first compared with a fixed
 * shape, and only then cut into numbers at fixed positions.
 */
#include "base/date_time.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/calendar.h"
#include "base/errors.h"

namespace rq {
namespace {

using namespace std::chrono;

// In a shape, 0 stands for any digit and every other character for itself.
constexpr std::string_view kDateShape = "00-00-0000";
constexpr std::string_view kTimeShape = "00:00:00";

std::optional<local_days> DayOf(int y, int m, int d) {
  // The ranges come first because the chrono types hold a month or a day in a small integer that a
  // larger number would not survive. `ok` then refuses days that the month lacks: 29 February
  // passes for 2024 but not for 2023.
  if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1 || d > 31) return std::nullopt;
  const year_month_day date = year(y) / m / d;
  return date.ok() ? std::optional(local_days(date)) : std::nullopt;
}

std::optional<seconds> TimeOf(int h, int m, int s) {
  if (h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59) return std::nullopt;
  return hours(h) + minutes(m) + seconds(s);
}

// The lengths must match too, so "5-3-2024" is refused.
bool HasShape(std::string_view text, std::string_view shape) {
  return std::ranges::equal(text, shape, [](char found, char wanted) {
    return wanted == '0' ? found >= '0' && found <= '9' : found == wanted;
  });
}

// Call it only after `HasShape`, which ensures that these positions exist and hold digits; `stoi`
// would throw otherwise.
int Field(std::string_view text, size_t at, size_t length = 2) {
  return std::stoi(std::string(text.substr(at, length)));
}

std::optional<local_days> ParseDay(std::string_view text) {
  return HasShape(text, kDateShape) ? DayOf(Field(text, 6, 4), Field(text, 3), Field(text, 0)) : std::nullopt;
}

std::optional<seconds> ParseTime(std::string_view text) {
  return HasShape(text, kTimeShape) ? TimeOf(Field(text, 0), Field(text, 3), Field(text, 6)) : std::nullopt;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  const auto date = DayOf(year, month, day);
  const auto time = TimeOf(hour, minute, second);
  if (!date || !time) throw OutOfRangeError("There is no such date and time");
  moment = *date + *time;
}

DateTime DateTime::Now() { return DateTime(Calendar::Now()); }

std::optional<DateTime> DateTime::TryParse(std::string_view text, Pattern pattern) {
  std::optional<local_days> date;
  std::optional<seconds> time;
  if (pattern == Pattern::Date) {
    date = ParseDay(text);
    time = seconds(0);
  } else if (pattern == Pattern::Time) {
    // The clock supplies the day, so the same text gives another result tomorrow.
    date = floor<days>(Calendar::Now());
    // The text is split at the first space. A second one stays in the time and breaks its shape;
    // with no space, both parts stay empty and the result is nothing.
    time = ParseTime(text);
  } else if (const size_t space = text.find(' '); space != std::string_view::npos) {
    date = ParseDay(text.substr(0, space));
    time = ParseTime(text.substr(space + 1));
  }
  return date && time ? std::optional(DateTime(*date + *time)) : std::nullopt;
}

DateTime DateTime::Parse(std::string_view text, Pattern pattern) {
  if (const auto parsed = TryParse(text, pattern)) return *parsed;
  throw FormatError("String was not recognized as a valid DateTime.");
}

std::string DateTime::ToString(Pattern pattern) const {
  if (pattern == Pattern::Date) {
    // `floor` also holds before 1970, where cutting toward zero would turn noon of 31-12-1969 into
    // 01-01-1970.
    const year_month_day date(floor<days>(moment));
    return fmt::format("{:02}-{:02}-{:04}", unsigned{date.day()}, unsigned{date.month()}, int{date.year()});
  }
  if (pattern == Pattern::Time) {
    const hh_mm_ss time(TimeOfDay());
    return fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(), time.seconds().count());
  }
  return ToString(Pattern::Date) + " " + ToString(Pattern::Time);
}

}  // namespace rq

/*
 * Answers calendar questions by turning dates into chrono day counts, whose weekday arithmetic
 * then gives weeks and their starts.
 */
#include "ui/extensions/date_time_extension.h"

namespace rq::DateTimeExtension {
namespace {

using std::chrono::days;
using std::chrono::local_days;
using std::chrono::weekday;

// Takes a default `DateTime` as 1 January of year 1; the floor drops the time of day.
local_days DayOf(DateTime date) {
  return local_days(std::chrono::year(1) / 1 / 1) + std::chrono::floor<days>(date - DateTime());
}

}  // namespace

bool IsToday(DateTime date) { return date.Date() == DateTime::Today(); }
bool IsToday(std::string_view date) { return IsToday(DateTime::Parse(date, DateTime::Pattern::Date)); }

int GetWeekOfYear(DateTime date) {
  const local_days day = DayOf(date);
  const local_days newYear(std::chrono::year_month_day(day).year() / 1 / 1);
  // With 1 January a Wednesday (3), the 4th gives (3 + 3) / 7 = 0, so week 1, and the 5th, a
  // Sunday, gives week 2.
  return 1 + static_cast<int>((day - newYear + (weekday(newYear) - std::chrono::Sunday)) / days(7));
}

DateTime GetStartOfWeek(DateTime date, weekday startOfWeek) {
  // Chrono weekday differences wrap to 0 to 6, so a date already on `startOfWeek` stays on its own
  // day.
  return date.Date() - (weekday(DayOf(date)) - startOfWeek);
}

}  // namespace rq::DateTimeExtension

#pragma once

#include <chrono>
#include <string_view>

#include "base/date_time.h"

namespace rq::DateTimeExtension {

bool IsToday(DateTime date);
/// The same for a text such as "31-12-2025". Throws `FormatError`.
bool IsToday(std::string_view date);

/// Week 1 starts on 1 January, and each later one on a Sunday.
int GetWeekOfYear(DateTime date);
/// Midnight of the last such weekday on or before the date.
DateTime GetStartOfWeek(DateTime date, std::chrono::weekday startOfWeek);

}  // namespace rq::DateTimeExtension

#pragma once

#include <chrono>

/// The local date and time: the machine's, until a host makes it virtual. Any thread may use it.
namespace rq::Calendar {

using TimePoint = std::chrono::local_time<std::chrono::microseconds>;

TimePoint Now();

/// Leaves the machine's clock: from here on it is `now`, and only `Advance` moves it.
void SetVirtual(TimePoint now);

/// Moves the virtual calendar.
void Advance(std::chrono::microseconds by);

}  // namespace rq::Calendar

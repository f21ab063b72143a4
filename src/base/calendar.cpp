/*
 * Tells the local time from the machine's clock, or from a virtual one held in two atomics.
 */
#include "base/calendar.h"

#include <atomic>
#include <ctime>

namespace rq::Calendar {
namespace {

std::atomic<bool> isVirtual = false;
std::atomic<std::chrono::microseconds::rep> virtualNow = 0;

}  // namespace

TimePoint Now() {
  using std::chrono::microseconds;
  if (isVirtual) return TimePoint(microseconds(virtualNow));

  const auto utc = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(utc);
  std::tm local{};
  localtime_r(&seconds, &local);
  // A local time point counts as if local time were UTC, so the offset is added: 12:00 UTC at
  // +7200 seconds gives 14:00.
  return TimePoint(duration_cast<microseconds>(utc.time_since_epoch()) + std::chrono::seconds(local.tm_gmtoff));
}

void SetVirtual(TimePoint now) {
  // Stored before the flag, so a thread that sees the flag set also sees this time.
  virtualNow = now.time_since_epoch().count();
  isVirtual = true;
}

void Advance(std::chrono::microseconds by) { virtualNow += by.count(); }

}  // namespace rq::Calendar

#pragma once

#include <optional>

#include "core/clock.h"

namespace rq::Norvo::RxSystem {

/// Waits `waitTime` unscaled seconds from the first time it is asked. Once over, it can be awaited again.
class WaitForSecondsUnscaledTime {
 public:
  explicit WaitForSecondsUnscaledTime(float time) : waitTime(time) {}

  bool KeepWaiting() {
    if (!waitUntilTime) waitUntilTime = Time::UnscaledNow() + waitTime;
    if (ClockHasReached(true, *waitUntilTime)) Reset();
    return waitUntilTime.has_value();
  }

  /// Forgets the wait under way, so that the next question starts a new one.
  void Reset() { waitUntilTime.reset(); }

  float waitTime;

 private:
  std::optional<double> waitUntilTime;
};

}  // namespace rq::Norvo::RxSystem

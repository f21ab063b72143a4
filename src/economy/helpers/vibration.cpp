/*
 * Forwards each request to the single `Vibrator` instance; the named effects are fixed durations
 * or a fixed pattern.
 */
#include "economy/helpers/vibration.h"

#include "sdk/vibrator.h"

namespace rq::Vibration {

void Vibrate() { Vibrator::Instance().VibrateDefault(); }

void Vibrate(std::int64_t milliseconds) { Vibrator::Instance().Vibrate(milliseconds); }

void Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
  Vibrator::Instance().VibratePattern(pattern, repeat);
}

void VibratePop() { Vibrate(15); }

void VibratePeek() { Vibrate(25); }

// Waits 0 ms, vibrates 5, waits 5 and vibrates 5, once.
void VibrateNope() { Vibrate({0, 5, 5, 5}, -1); }

void Cancel() { Vibrator::Instance().Cancel(); }

bool HasVibrator() { return Vibrator::Instance().HasVibrator(); }

}  // namespace rq::Vibration

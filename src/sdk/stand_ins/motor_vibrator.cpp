/*
 * Runs a motor for single vibrations or for patterns, which play on a thread of their own. Each
 * new request first stops and joins the pattern under way, so two never overlap. Without a motor,
 * requests are logged and do nothing more.
 */
#include "sdk/stand_ins/motor_vibrator.h"

#include <algorithm>
#include <numeric>
#include <optional>

#include <fmt/format.h>

#include "base/immortal.h"
#include "base/log.h"

namespace rq {
namespace {

using std::chrono::milliseconds;

/// The index that a pattern loops from, or none when it plays once. A loop that takes no time would never let go.
std::optional<std::size_t> LoopStart(const std::vector<std::int64_t>& pattern, int repeat) {
  if (repeat < 0 || static_cast<std::size_t>(repeat) >= pattern.size()) return std::nullopt;
  // Negative steps count as 0, as in Play. For 0, 100, 50 a repeat of 1 loops over 150 ms, while a
  // repeat of 2 on 100, 200, 0 sums to 0 and plays once.
  const auto loop =
      std::accumulate(pattern.begin() + repeat, pattern.end(), std::int64_t{0},
                      [](std::int64_t sum, std::int64_t step) { return sum + std::max<std::int64_t>(step, 0); });
  if (loop <= 0) return std::nullopt;
  return static_cast<std::size_t>(repeat);
}

struct DeviceVibrator {
  MotorVibrator vibrator{OpenRumble()};
};

}  // namespace

MotorVibrator::MotorVibrator(std::unique_ptr<Motor> motor) : motor(std::move(motor)) {}

// The pattern's thread uses the members, so it must end before they go.
MotorVibrator::~MotorVibrator() { StopPattern(); }

void MotorVibrator::VibrateDefault() {
  Log::Info("Vibrator: default");
  StopPattern();
  if (!motor) return;
  const std::scoped_lock locked(motorLock);
  motor->Run(kDefaultDuration);
}

void MotorVibrator::Vibrate(std::int64_t milliseconds) {
  Log::Info("Vibrator: {} ms", milliseconds);
  StopPattern();
  if (!motor || milliseconds <= 0) return;
  const std::scoped_lock locked(motorLock);
  motor->Run(std::chrono::milliseconds(milliseconds));
}

void MotorVibrator::VibratePattern(const std::vector<std::int64_t>& steps, int repeat) {
  Log::Info("Vibrator: pattern {}, repeat {}", fmt::to_string(fmt::join(steps, " ")), repeat);
  StopPattern();
  if (!motor) return;
  pattern = std::jthread([this, steps, repeat](const std::stop_token& stop) { Play(steps, repeat, stop); });
}

void MotorVibrator::Cancel() {
  Log::Info("Vibrator: cancel");
  StopPattern();
  if (!motor) return;
  const std::scoped_lock locked(motorLock);
  motor->Stop();
}

// Must be called without motorLock: the pattern's thread needs that lock to return from its wait,
// so the join would never end.
void MotorVibrator::StopPattern() {
  if (!pattern.joinable()) return;
  pattern.request_stop();
  pattern.join();
}

void MotorVibrator::Play(std::vector<std::int64_t> steps, int repeat, const std::stop_token& stop) {
  const auto loopStart = LoopStart(steps, repeat);
  std::unique_lock locked(motorLock);
  for (std::size_t step = 0; !stop.stop_requested();) {
    // An empty pattern leaves here at once, as LoopStart gives none for it.
    if (step == steps.size()) {
      if (!loopStart) break;
      step = *loopStart;
    }
    const milliseconds duration(std::max<std::int64_t>(steps[step], 0));
    // Even steps wait and odd ones vibrate, counted from the start of the pattern, not of the loop.
    if (step % 2 == 1 && duration.count() > 0) motor->Run(duration);
    // The predicate stays false, so only the time or a stop request ends the wait, not a spurious
    // wake-up. The lock is free meanwhile.
    wake.wait_for(locked, stop, duration, [] { return false; });
    ++step;
  }
  // A pattern that ends by itself has waited out its last vibration; a stopped one may be in the
  // middle of it.
  if (stop.stop_requested()) motor->Stop();
}

Vibrator& Vibrator::Instance() { return Immortal<DeviceVibrator>().vibrator; }

}  // namespace rq

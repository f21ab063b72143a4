#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "sdk/vibrator.h"

namespace rq {

/// A real vibration motor, or a gamepad's rumble. Any thread may call it, one at a time.
class Motor {
 public:
  virtual ~Motor() = default;

  /// Runs it for that long, in place of what it was doing.
  virtual void Run(std::chrono::milliseconds duration) = 0;
  virtual void Stop() = 0;
};

/// Notes every request in the log, and plays it on a motor when there is one. A request takes the place of the one
/// before, as on a phone; a pattern plays on a thread of its own.
class MotorVibrator final : public Vibrator {
 public:
  /// How long `VibrateDefault` runs the motor.
  static constexpr std::chrono::milliseconds kDefaultDuration{300};

  explicit MotorVibrator(std::unique_ptr<Motor> motor);
  ~MotorVibrator() override;
  MotorVibrator(const MotorVibrator&) = delete;
  MotorVibrator& operator=(const MotorVibrator&) = delete;

  bool HasVibrator() const override { return motor != nullptr; }
  void VibrateDefault() override;
  void Vibrate(std::int64_t milliseconds) override;
  void VibratePattern(const std::vector<std::int64_t>& pattern, int repeat) override;
  void Cancel() override;

 private:
  void StopPattern();
  void Play(std::vector<std::int64_t> pattern, int repeat, const std::stop_token& stop);

  std::unique_ptr<Motor> motor;
  std::mutex motorLock;
  std::condition_variable_any wake;
  std::jthread pattern;
};

/// The first haptic device of the machine that can rumble, such as a phone's vibrator or a gamepad; none when the game
/// has no display, and so no one to feel it.
std::unique_ptr<Motor> OpenRumble();

}  // namespace rq

#pragma once

#include <cstdint>
#include <vector>

namespace rq {

/// The device's vibration motor.
class Vibrator {
 public:
  /// The implementation that this build is linked with.
  static Vibrator& Instance();
  virtual ~Vibrator() = default;

  virtual bool HasVibrator() const = 0;
  /// For as long as the device sees fit.
  virtual void VibrateDefault() = 0;
  virtual void Vibrate(std::int64_t milliseconds) = 0;
  /// Milliseconds of waiting and of vibrating, in turn. `repeat` is the index to loop from, or -1 to play once.
  virtual void VibratePattern(const std::vector<std::int64_t>& pattern, int repeat) = 0;
  virtual void Cancel() = 0;
};

}  // namespace rq

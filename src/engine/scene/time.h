#pragma once

#include <cstdint>

namespace rq {

/// The frame's clocks, in seconds since launch. They stand still during a frame. Main thread only.
class Time {
 public:
  static constexpr float kFixedStep = 0.02F;

  /// Game time, which follows the time scale.
  static double Now() { return now; }
  /// Game time since the last frame; within a fixed step, `kFixedStep`.
  static float Delta() { return delta; }

  /// Ignores the time scale, but stops while the application is paused and skips most of a long stall.
  static double UnscaledNow() { return unscaledNow; }
  static float UnscaledDelta() { return unscaledDelta; }

  /// Never stops.
  static double RealNow() { return realNow; }

  static float Scale() { return scale; }
  /// Takes effect with the next frame.
  static void SetScale(float value) { scale = value > 0 ? value : 0; }

  static std::int64_t FrameCount() { return frameCount; }

 private:
  friend class FrameLoop;

  static inline double now = 0;
  static inline double unscaledNow = 0;
  static inline double realNow = 0;
  static inline float delta = 0;
  static inline float unscaledDelta = 0;
  static inline float scale = 1;
  static inline std::int64_t frameCount = 0;
};

}  // namespace rq

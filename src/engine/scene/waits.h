#pragma once

#include <concepts>
#include <utility>

#include "engine/scene/time.h"

namespace rq {

/// Anything that a timeline can wait on. It is asked once a frame, from the next frame on, so a wait always takes at
/// least one frame. A variable is awaited in place and must outlive the wait; a handle to shared state that declares
/// `static constexpr bool kAwaitByCopy = true` is copied instead.
template <class T>
concept WaitInstruction = requires(T& instruction) {
  { instruction.KeepWaiting() } -> std::convertible_to<bool>;
};

/// Where in the frame a waiting timeline is looked at.
enum class Moment { AfterUpdate, AfterFixedStep, AfterDrawing };

/// Waits for the next time that the frame reaches `moment`.
template <Moment moment>
struct NextMoment {
  static constexpr Moment kMoment = moment;
  bool KeepWaiting() const { return false; }
};

using NextFrame = NextMoment<Moment::AfterUpdate>;
using FixedStep = NextMoment<Moment::AfterFixedStep>;
using EndOfFrame = NextMoment<Moment::AfterDrawing>;

/// Waits until `seconds` have passed on a clock, counted from its construction.
template <double (*clock)()>
class ClockWait {
 public:
  explicit ClockWait(double seconds) : end(clock() + seconds - kRounding) {}
  bool KeepWaiting() const { return clock() < end; }

 private:
  static constexpr double kRounding = 1e-6;  ///< Sixty sixtieths make a second.

  double end;
};

using Seconds = ClockWait<Time::Now>;
using RealSeconds = ClockWait<Time::RealNow>;

/// Waits until the condition holds.
template <class Condition>
class Until {
 public:
  explicit Until(Condition condition) : condition(std::move(condition)) {}
  bool KeepWaiting() { return !condition(); }

 private:
  Condition condition;
};

}  // namespace rq

#pragma once

#include <functional>

namespace rq {

/// The places in a frame where the engine's systems run.
enum class Phase {
  Always,     ///< First in every frame, also while the application is paused.
  Input,      ///< Input and pointer events.
  Physics,    ///< In each fixed step, after `FixedUpdate`.
  Animation,  ///< After `Update` and the timelines, before `LateUpdate`.
  Layout,     ///< After `LateUpdate`; also while paused.
  Draw,       ///< After layout; also while paused. A host that shows every frame attaches here.
  Settle,     ///< Between frames, on the headless host only: wait here for other threads, so that runs repeat.
  Shutdown,   ///< Once, after every object has been destroyed.
};

/// Runs frames. A host says when, and how much time has passed.
class FrameLoop {
 public:
  /// Runs `system` in that phase from now on, after those attached before it. What it throws is logged.
  static void Attach(Phase phase, std::function<void()> system);

  /// One frame, `elapsed` real seconds after the last. A paused one runs only the phases that say so.
  static void Tick(double elapsed, bool paused);

  /// Lets real time pass without the game noticing, as after a stretch in which the host ran no frames.
  static void Skip(double elapsed);

  static void Run(Phase phase);

 private:
  static void AdvanceGameTime(double elapsed);
  static void RunFixedSteps();
};

}  // namespace rq

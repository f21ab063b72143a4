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
  FrameEnd,   ///< Last in every frame, after destruction; also while paused, and at the end of any `Section`.
  Settle,     ///< Between frames, on the headless host only: wait here for other threads, so that runs repeat.
  Shutdown,   ///< Once, after every object has been destroyed.
};

/// Runs frames. A host says when, and how much time has passed.
class FrameLoop {
 public:
  /// Work of the main thread that other threads must not see half done, as a frame's: while one lives,
  /// `IsBetweenFrames` is false. The outermost runs the `FrameEnd` phase as it ends. Sections nest.
  class Section {
   public:
    Section();
    ~Section();
    Section(const Section&) = delete;
    Section& operator=(const Section&) = delete;
  };

  /// Whether the main thread is outside every section. Any thread may ask. A thread that asks while holding a lock
  /// that the main thread takes for every change it makes sees either no change of a section or all of them.
  static bool IsBetweenFrames();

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

#pragma once

#include "engine/scene/timeline.h"

namespace rq {

class Component;

/// Keeps the started timelines and resumes them, in the order of their start.
class TimelineRunner {
 public:
  static TimelineHandle Start(Component& owner, Timeline timeline);
  static void Stop(TimelineRun& run);
  static void StopAll(const Component& owner);

  /// Resumes those that wait at this moment of the frame and are ready.
  static void Resume(Moment moment);

  /// How many are running.
  static int Count();

 private:
  /// Runs it to its next wait; with `ask`, only if its present wait is over.
  static void Advance(TimelineRun& run, bool ask);
};

}  // namespace rq

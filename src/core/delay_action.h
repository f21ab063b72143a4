#pragma once

#include <optional>
#include <utility>

#include "core/clock.h"
#include "engine/scene/callback.h"

namespace rq::Norvo::RxSystem {

/// An action that the scheduler has put off.
class DelayAction {
 public:
  DelayAction(Action action, float delayTime, bool ignoreTimeScale)
      : action(std::move(action)), delayTime(delayTime), ignoreTimeScale(ignoreTimeScale) {}

  bool IsInitialized() const { return timeExecute.has_value(); }
  /// Counts the delay from now.
  void Initialize() { timeExecute = ClockNow(ignoreTimeScale) + delayTime; }
  bool IsTimeToExecute() const { return timeExecute && ClockHasReached(ignoreTimeScale, *timeExecute); }

  Action action;

 private:
  float delayTime;
  bool ignoreTimeScale;
  std::optional<double> timeExecute;
};

}  // namespace rq::Norvo::RxSystem

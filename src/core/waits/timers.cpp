/*
 * Runs an action after a delay, as a timeline on the given component.
 */
#include "core/waits/timers.h"

namespace rq {
namespace {

Timeline TimerTimeline(float time, Action action, bool realTime) {
  // At zero neither wait runs, so `action` comes without a suspension.
  if (time != 0 && realTime) co_await RealSeconds(time);
  if (time != 0 && !realTime) co_await Seconds(time);
  action();
}

}  // namespace

TimelineHandle SceneComponentExtension::StartTimer(Component& component, float time, Action action, bool realTime) {
  return component.StartTimeline(TimerTimeline(time, std::move(action), realTime));
}

}  // namespace rq

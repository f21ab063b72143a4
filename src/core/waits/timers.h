#pragma once

#include "engine/scene/component.h"

namespace rq {

namespace SceneComponentExtension {

/// Calls `action` after `time` scaled or real seconds, or before returning if `time` is 0. It is a timeline of
/// `component`, and ends with the others.
TimelineHandle StartTimer(Component& component, float time, Action action, bool realTime = false);

}  // namespace SceneComponentExtension

namespace CoroutineExtension {

/// Stops the timeline, if the handle refers to one that `component` runs.
inline void StopIfNotNull(const TimelineHandle& handle, const Component& component) {
  if (handle.RunsOn(component)) handle.Stop();
}

}  // namespace CoroutineExtension
}  // namespace rq

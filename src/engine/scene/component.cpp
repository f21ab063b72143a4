/*
 * Carries a component through waking, enabling, disabling and destruction. Changes of state meet
 * in `RefreshRunning`, which compares what should run with what does and calls the hook that is
 * due.
 */
#include "engine/scene/component.h"

#include <algorithm>

#include "engine/assets/types.h"
#include "engine/scene/passes.h"
#include "engine/scene/timeline_runner.h"
#include "engine/scene/world.h"

namespace rq {

void Component::SetEnabled(bool value) {
  if (enabled == value) return;
  enabled = value;
  ++World::hierarchyVersion;
  RefreshRunning();
}

TimelineHandle Component::StartTimeline(Timeline timeline) {
  if (finished || !IsActiveAndEnabled()) {
    Log::Error("A timeline cannot start on the inactive {} of {}", Types::NameOf(typeid(*this)), object->Path());
    return {};
  }
  return TimelineRunner::Start(*this, std::move(timeline));
}

void Component::StopAllTimelines() {
  if (timelineCount > 0) TimelineRunner::StopAll(*this);
}

void Component::DestroyImmediate() {
  if (finished) return;
  Finish();
  if (IsDestroyed()) return;  // One of its last hooks has destroyed the object.

  Retire();
  // Looked up only now, because the hooks may have changed the list.
  const auto place = std::ranges::find(object->components, this, &std::unique_ptr<Component>::get);
  // Burying keeps the memory beyond this call, as the component's own code may still be running.
  World::Bury(std::move(*place));
  object->components.erase(place);
  ++World::hierarchyVersion;
}

void Component::FixedUpdate() { Passes::Leave(*this, Passes::kFixedUpdate); }
void Component::Update() { Passes::Leave(*this, Passes::kUpdate); }
void Component::LateUpdate() { Passes::Leave(*this, Passes::kLateUpdate); }

void Component::Wake() {
  if (awake || finished || !object->IsActive()) return;
  // Set before the hook, so that a nested call cannot wake it twice.
  awake = true;
  Log::Guard([this] { Awake(); });
}

void Component::RefreshRunning() {
  const auto mayRun = [this] { return !finished && IsActiveAndEnabled(); };
  if (!mayRun()) StopAllTimelines();
  if (running == (awake && mayRun())) return;

  // Flipped before the hook, so that a hook which calls `SetEnabled` compares with the new state.
  running = !running;
  if (running) {
    Passes::Enlist(*this);
    Log::Guard([this] { OnEnable(); });
  } else {
    Passes::MarkStale();
    Log::Guard([this] { OnDisable(); });
  }
}

void Component::Finish() {
  if (std::exchange(finished, true)) return;
  // With `finished` set this can only switch off, so `OnDisable` comes before `OnDestroy`.
  RefreshRunning();
  if (awake) Log::Guard([this] { OnDestroy(); });
}

}  // namespace rq

/*
 * Turns a finger's gestures into queued input and frames of the host. Each target is resolved to a
 * pixel when it is built, so an object that moves afterwards is not followed.
 */
#include "support/pointer.h"

#include "base/errors.h"
#include "engine/gui/pointer_query.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"

namespace rq {
namespace {

Ref<GameObject> ActiveObject(std::string_view path) {
  const Ref<GameObject> object = Scenes::FindObject(path);
  if (!object) throw KeyNotFoundError(fmt::format("No active object at \"{}\"", path));
  return object;
}

}  // namespace

PointerTarget::PointerTarget(Ref<GameObject> object) : pixel(ScreenPointOf(*object)) {}
PointerTarget::PointerTarget(const char* path) : PointerTarget(ActiveObject(path)) {}

void Pointer::Press(PointerTarget target) {
  Input::QueuePress(target.pixel);
  host->Step();
}

void Pointer::Move(PointerTarget target) {
  Input::QueueMove(target.pixel);
  host->Step();
}

void Pointer::Release() {
  // Lifts where the pointer is now, so letting go adds no movement of its own.
  Input::QueueRelease(Input::PointerPosition());
  host->Step();
}

void Pointer::Tap(PointerTarget target) {
  Press(target);
  Release();
}

void Pointer::Glide(PointerTarget target, double seconds) {
  const Vec2 start = Input::PointerPosition();
  // At least one frame, so that zero seconds still gets there. With four frames the fractions are
  // 0.25, 0.5, 0.75 and 1, the last being the target itself.
  const long frames = std::max(std::lround(seconds * HeadlessHost::kFramesPerSecond), 1L);
  for (long frame = 1; frame <= frames; ++frame) Move(Lerp(start, target.pixel, static_cast<float>(frame) / frames));
}

void Pointer::Drag(PointerTarget from, PointerTarget to, double seconds) {
  Press(from);
  Glide(to, seconds);
  Release();
}

}  // namespace rq

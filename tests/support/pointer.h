#pragma once

#include <optional>
#include <string_view>

#include "engine/host/headless_host.h"
#include "engine/scene/component.h"

namespace rq {

/// Where a test points: a `Screen` pixel, or the middle of an object given as such, by a component or by the end of its
/// path.
class PointerTarget {
 public:
  PointerTarget(Vec2 pixel) : pixel(pixel) {}
  PointerTarget(float x, float y) : pixel(x, y) {}
  PointerTarget(Ref<GameObject> object);
  PointerTarget(const char* path);
  template <std::derived_from<Component> T>
  PointerTarget(Ref<T> component) : PointerTarget(Ref<GameObject>(component->Object())) {}

  Vec2 pixel;
};

/// The player's finger. All that it does goes through the input queue and hit testing, and runs frames. A fixture
/// declares `Pointer pointer{host};`.
class Pointer {
 public:
  explicit Pointer(std::optional<HeadlessHost>& host) : host(host) {}

  /// One frame each.
  void Press(PointerTarget target);
  void Move(PointerTarget target);
  void Release();

  /// Presses and releases, whatever may cover the target.
  void Tap(PointerTarget target);
  /// Moves there at an even speed, a step each frame.
  void Glide(PointerTarget target, double seconds);
  /// Presses, glides and releases while still moving, so a short time makes a fling.
  void Drag(PointerTarget from, PointerTarget to, double seconds = 0.3);

 private:
  std::optional<HeadlessHost>& host;
};

}  // namespace rq

#pragma once

#include "engine/math/vector.h"
#include "engine/scene/ref.h"

namespace rq {

class GameObject;

/// The pointer as a handler sees it, in `Screen` pixels.
struct PointerEvent {
  Vec2 position{0};
  /// Where the press began.
  Vec2 pressPosition{0};
  /// The topmost object that stops the pointer at `position`.
  Ref<GameObject> target;
};

// A component inherits these beside `Component`, and hears them while it is enabled. A press goes to the nearest object
// with a `PressHandler` on or above the one that was hit, and a drag to the nearest with a `DragHandler`.

class PressHandler {
 public:
  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  /// Wherever the pointer is released, or as soon as another object takes the press over as a drag.
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
  /// After `OnPointerUp`, when it was released on the object that it pressed.
  virtual void OnPointerClick(const PointerEvent& /*event*/) {}

 protected:
  ~PressHandler() = default;
};

class DragHandler {
 public:
  /// Whether a drag begins only once the pointer has moved further than a tap would.
  virtual bool WaitsForDragThreshold() const { return true; }

  /// A press that may become a drag.
  virtual void OnDragPress(const PointerEvent& /*event*/) {}
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  /// In each frame of a drag in which the pointer has moved.
  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}

 protected:
  ~DragHandler() = default;
};

/// Hears when the pointer comes onto its object or anything below it, and when it leaves them all.
class HoverHandler {
 public:
  virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
  virtual void OnPointerExit(const PointerEvent& /*event*/) {}

 protected:
  ~HoverHandler() = default;
};

}  // namespace rq

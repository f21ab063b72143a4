#pragma once

#include "engine/gui/pointer_handlers.h"
#include "engine/scene/component.h"

namespace rq::UI {

/// A UI element that follows the finger, and jumps back when it is let go or disabled.
class DraggableUI final : public Component, public PressHandler, public DragHandler {
 public:
  void Describe(Fields& fields) override;

  /// True from the press on.
  bool IsDragging() const { return isDragging; }

  Event<> onStartDrag;
  /// Raised once it is back in its place.
  Event<> onEndDrag;

 private:
  void OnDisable() override { Drop(); }
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override { Drop(); }

  void Drop();

  bool isDragging = false;
  Vec3 localOriginalPos{0};
};

}  // namespace rq::UI

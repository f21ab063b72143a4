#pragma once

#include "engine/gui/canvas_element.h"
#include "engine/gui/pointer_handlers.h"

namespace rq {

/// Lets the pointer drag and fling its `content` (by default its first child) inside that one's parent, the viewport,
/// to which it clips. It runs on unscaled time.
///
///     ScrollView: {}
///     children:
///       - {name: Content, RectTransform: {anchor: stretch_top}, ColumnLayout: {spacing: 12}}
///
/// Fields: `vertical` (on) and `horizontal` (off). The content can be pulled past its ends, and springs back.
class ScrollView final : public CanvasElement, public DragHandler {
 public:
  void Describe(Fields& fields) override;
  void Affect(CanvasState& state) const override;
  std::optional<Rect> HitArea() const override { return GetRectTransform().LocalRect(); }

  RectTransform& Content() const;
  RectTransform& Viewport() const;

  /// 0 when the content's left or bottom end shows, 1 at its right or top end, and beyond them while it is pulled
  /// further. Content that is no larger than the viewport is at 0.
  Vec2 NormalizedPosition() const;
  float NormalizedPosition(Axis axis) const { return Along(NormalizedPosition(), axis); }
  /// Not held between 0 and 1. A real move stops a fling on that axis.
  void SetNormalizedPosition(Axis axis, float value);

  void StopMovement() { velocity = Vec2(0); }
  bool IsDragging() const { return dragging; }

  void OnDragPress(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  bool horizontal = false;
  bool vertical = true;
  /// Of the content, in the viewport's units per second.
  Vec2 velocity{0};
  /// Raised late in each frame in which the content has moved or either size has changed, with `NormalizedPosition`.
  Event<Vec2> onValueChanged;

 private:
  void OnDisable() override;
  void LateUpdate() override;

  bool Scrolls(Axis axis) const { return axis == Axis::Horizontal ? horizontal : vertical; }
  /// The content in the viewport's space, grown around its pivot to at least the viewport's size.
  Rect ContentBounds() const;
  /// How far the content would be past an end after that move.
  Vec2 Overshoot(Vec2 move = Vec2(0)) const;
  void MoveContent(Vec2 move) const;
  /// One frame of a fling or of springing back. Answers how far that moves the content.
  float Coast(Axis axis, float seconds);

  mutable Ref<RectTransform> content;

  bool dragging = false;
  Vec2 grabOffset{0};  ///< From the pointer to the content, in the viewport's space.
  Vec2 lastPosition{0};
  Rect lastContent;
  Rect lastView;
};

}  // namespace rq

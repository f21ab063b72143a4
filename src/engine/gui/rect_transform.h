#pragma once

#include <optional>

#include "engine/gui/axis.h"
#include "engine/math/rect.h"
#include "engine/scene/component.h"

namespace rq {

class Camera;

/// Gives its object a rectangle, tied to the nearest one above it. The object's `transform` sits on the pivot, and
/// moving either moves the other. Sizes and positions are right whenever they are asked for.
///
///     RectTransform: {anchor: top_left, position: [20, -20], size: [96, 96]}
///     RectTransform: {anchor: stretch_top, margin: [20, 0, 20, 0], height: 120}
///
/// - `anchor`: an `Anchor`, `center` by default, which is also the `pivot` unless that is given. `anchorMin` and
///   `anchorMax` take any fractions of the parent.
/// - `position`: of the pivot from the anchor, y up. It replaces the x and y of the object's own position.
/// - `size`, or `width` and `height`. **One that is left out fits the content**: the sprite, the text or the layout's
///   items, or 100 without any. On a stretched axis it is what is added to the parent's, by default nothing.
/// - `margin`: `Insets` from the parent, on the stretched axes.
///
/// An object that has a canvas element but no `RectTransform` gets one that stretches over its parent.
class RectTransform final : public Component {
 public:
  /// The object's own; one that stretches is added when it has none.
  static RectTransform& Of(GameObject& object);

  void Describe(Fields& fields) override;
  void BeforeWrite() override { AdoptTransform(); }

  /// In the object's own space, where the pivot is at zero.
  Rect LocalRect() const;
  Vec2 Size() const { return LocalRect().Size(); }
  float Width() const { return Size().x; }
  float Height() const { return Size().y; }
  void SetSize(Vec2 size);
  void SetSize(Axis axis, float size);

  /// `delta` is the size less the distance between the anchors.
  void SetSizeDelta(Vec2 delta);

  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 value);
  /// Also sets the transform's local z.
  void SetAnchoredPosition3D(Vec3 value);

  Vec2 AnchorMin() const { return anchorMin; }
  Vec2 AnchorMax() const { return anchorMax; }
  Vec2 Pivot() const { return pivot; }
  /// These two keep the anchored position and the size delta, so the rectangle moves.
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 value);

  /// The point of the object's own space under a `Screen` pixel, as its canvas is shown.
  Vec2 ScreenToLocal(Vec2 pixel) const;
  /// The same as `camera` sees it; without one, as an overlay.
  Vec2 ScreenToLocal(Vec2 pixel, Ref<Camera> camera) const;
  bool ContainsScreenPoint(Vec2 pixel) const { return LocalRect().Contains(ScreenToLocal(pixel)); }
  /// The upright box around it, in `Screen` pixels.
  Rect ScreenRect() const;

  /// Whether the size on that axis is left to the content.
  bool FitsContent(Axis axis) const { return !IsStretched(axis) && !Given(axis); }
  bool IsStretched(Axis axis) const { return Along(anchorMin, axis) != Along(anchorMax, axis); }

 private:
  friend class Canvas;
  friend class Layout;

  /// One axis of the size.
  struct Extent {
    std::optional<float> given;   ///< The size delta, from the data or a setter.
    std::optional<float> driven;  ///< The whole size, from the layout; it wins.
  };

  void OnLoaded() override;
  void Awake() override;
  void OnParentChanged(bool stayedInWorld) override;

  void ReadShorthands(Fields& fields);
  Extent& ExtentOn(Axis axis) { return axis == Axis::Horizontal ? width : height; }
  const std::optional<float>& Given(Axis axis) const { return (axis == Axis::Horizontal ? width : height).given; }
  Vec2 AnchorSpan() const { return frame.Size() * (anchorMax - anchorMin); }
  /// The size that the anchors and the size delta give, without the layout.
  float AnchoredSize(Axis axis) const;
  Rect CurrentRect() const;
  /// Where the anchored position counts from, in the parent's space.
  Vec2 Origin() const { return frame.At(glm::mix(anchorMin, anchorMax, pivot)); }
  Rect FrameAbove() const;

  /// `position`, unless the transform has been moved by other means since.
  Vec2 CurrentPosition() const;
  void AdoptTransform() { position = CurrentPosition(); }
  /// Moves the transform to match the fields, and the rectangles below if this one has changed.
  void Apply();
  void PassDown(const GameObject& object) const;

  Vec2 anchorMin{0.5F};
  Vec2 anchorMax{0.5F};
  Vec2 pivot{0.5F};
  Vec2 position{0};
  Extent width;
  Extent height;

  Rect frame;                           ///< The parent's rectangle.
  std::optional<Rect> appliedRect;      ///< What those below were last told.
  std::optional<Vec2> appliedPosition;  ///< What the transform was last set to.
  bool awaitsLayout = false;
};

}  // namespace rq

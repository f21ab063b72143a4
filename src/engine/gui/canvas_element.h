#pragma once

#include <optional>

#include "engine/gui/rect_transform.h"

namespace rq {

class DrawList;

/// What an object on a canvas inherits from those above it.
struct CanvasState {
  float alpha = 1;
  bool blocksRaycasts = true;
  /// In `Screen` pixels; nothing shows or is hit outside it.
  std::optional<Rect> clip;
  /// What is drawn, but not what is hit, moves from the world point p to p * zoom + shift.
  float zoom = 1;
  Vec2 shift{0};
};

/// A component that takes part in a canvas while it is enabled: in its picture, its hit testing or its layout.
///
/// A subclass that overrides `OnLoaded`, `OnEnable` or `OnDisable` calls its base's too.
class CanvasElement : public Component {
 public:
  RectTransform& GetRectTransform() const;

  /// Changes the state of its own object and all below it.
  virtual void Affect(CanvasState& /*state*/) const {}
  virtual void Render(DrawList& /*list*/, const CanvasState& /*state*/) {}
  /// The part of its own space in which it stops the pointer.
  virtual std::optional<Rect> HitArea() const { return std::nullopt; }

  /// The size that its content needs. Widths are settled before heights are asked for. May be called before `Awake`.
  virtual std::optional<float> PreferredSize(Axis /*axis*/) const { return std::nullopt; }
  /// Has the last word on the size of its own rectangle.
  virtual float ConstrainSize(Axis /*axis*/, float size) const { return size; }

 protected:
  void OnLoaded() override { GetRectTransform(); }
  void OnEnable() override { MarkLayoutDirty(); }
  void OnDisable() override { MarkLayoutDirty(); }

  /// Call it when `PreferredSize` or `ConstrainSize` would answer differently.
  void MarkLayoutDirty() const;

 private:
  mutable Ref<RectTransform> rectTransform;
};

}  // namespace rq

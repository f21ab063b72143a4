#pragma once

#include "engine/gui/canvas_element.h"
#include "engine/render/draw_list.h"

namespace rq {

/// Something drawn on a canvas. Fields: `color`, `material`, and `raycastTarget`, whether it stops the pointer in its
/// rectangle, even where it is transparent.
class Graphic : public CanvasElement {
 public:
  void Describe(Fields& fields) override;
  void Render(DrawList& list, const CanvasState& state) final;
  std::optional<Rect> HitArea() const override;

  Color color;
  /// Multiplies `color`; it belongs to a `Selectable`'s transition.
  Color tint;
  Ref<Material> material;
  bool raycastTarget = true;

 protected:
  /// Adds its shapes in the object's own space; `list` is already set to `toWorld` and clipped. `paint` holds the
  /// colour, faded by the groups above, and the material. Not called while it is wholly transparent.
  virtual void Draw(DrawList& list, const Paint& paint, const Mat4& toWorld) = 0;
};

}  // namespace rq

/*
 * Turns a graphic's inherited state into the paint, transform and clip that its subclass draws
 * with, and leaves out what would not show.
 */
#include "engine/gui/graphic.h"

#include "engine/render/material.h"

namespace rq {

void Graphic::Describe(Fields& fields) {
  fields("color", color);
  fields("material", material);
  fields("raycastTarget", raycastTarget);
}

void Graphic::Render(DrawList& list, const CanvasState& state) {
  Color shown = color * tint;
  shown.a *= state.alpha;
  if (shown.a <= 0 || (state.clip && state.clip->IsEmpty())) return;

  Mat4 toWorld = GetTransform().Matrix();
  if (state.zoom != 1) {
    // The warp multiplies from the left, so it acts on world points: with zoom 2 and shift (10,
    // 0), x = 5 lands on 20.
    Mat4 warp(1);
    warp[0].x = warp[1].y = state.zoom;
    warp[3] = Vec4(state.shift, 0, 1);
    toWorld = warp * toWorld;
  }
  list.SetTransform(toWorld);
  list.SetClip(state.clip);
  Draw(list, {shown, material.Get()}, toWorld);
}

std::optional<Rect> Graphic::HitArea() const {
  return raycastTarget ? std::optional(GetRectTransform().LocalRect()) : std::nullopt;
}

}  // namespace rq

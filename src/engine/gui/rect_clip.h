#pragma once

#include "engine/gui/canvas_element.h"

namespace rq {

/// Hides what the elements below it draw outside its rectangle, and lets the pointer pass there.
class RectClip final : public CanvasElement {
 public:
  /// Narrows the state's clip to the upright box around `rect`.
  static void Narrow(CanvasState& state, const RectTransform& rect) {
    const Rect box = rect.ScreenRect();
    state.clip = state.clip.value_or(box).Intersection(box);
  }

  void Affect(CanvasState& state) const override { Narrow(state, GetRectTransform()); }
};

}  // namespace rq

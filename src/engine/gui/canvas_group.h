#pragma once

#include "engine/gui/canvas_element.h"

namespace rq {

/// Fades its object and all below it. They still stop the pointer when invisible, unless `blocksRaycasts` is off.
class CanvasGroup final : public CanvasElement {
 public:
  void Describe(Fields& fields) override {
    fields("alpha", alpha);
    fields("blocksRaycasts", blocksRaycasts);
  }

  void Affect(CanvasState& state) const override {
    state.alpha *= Clamp01(alpha);
    state.blocksRaycasts = state.blocksRaycasts && blocksRaycasts;
  }

  float alpha = 1;
  bool blocksRaycasts = true;

 private:
  // It needs no rectangle, so it may be added to any object without moving it.
  void OnLoaded() override {}
};

}  // namespace rq

#pragma once

#include "engine/assets/fields.h"
#include "engine/scene/game_object.h"

namespace rq::Norvo::WindowSystem {

/// Whether opening brings the window's canvas to the top of a sorting layer, and of which.
struct WindowSortingConfig {
  void Describe(Fields& fields) {
    fields("useWindowSorting", useWindowSorting);
    fields("windowSortingLayerId", windowSortingLayerId);
  }

  bool useWindowSorting = false;
  int windowSortingLayerId = 0;
};

/// Renumbers the active canvases that have been sorted in that layer, so that the one on `windowObject` is on top.
/// Does nothing unless that object has a canvas with its own place in the drawing order.
void BringToFront(const GameObject& windowObject, int windowSortingLayerId);

}  // namespace rq::Norvo::WindowSystem

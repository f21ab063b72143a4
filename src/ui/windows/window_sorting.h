#pragma once

#include "engine/scene/game_object.h"

namespace rq::Norvo::WindowSystem {

/// Renumbers the active canvases that have been sorted in that layer, so that the one on `windowObject` is on top.
/// Does nothing unless that object has a canvas with its own place in the drawing order.
void BringToFront(const GameObject& windowObject, int windowSortingLayerId);

}  // namespace rq::Norvo::WindowSystem

#pragma once

#include <vector>

#include "engine/scene/game_object.h"

namespace rq {

/// The objects on every canvas that stop the pointer at that `Screen` pixel, the topmost first.
std::vector<Ref<GameObject>> UiObjectsAt(Vec2 pixel);
/// The first of those: the one that a press there would go to.
Ref<GameObject> UiObjectAt(Vec2 pixel);
/// Whether any stops the pointer where it is now.
bool IsPointerOverUi();

/// The pixel at which an object shows: the middle of its rectangle, or else its position, as its canvas or the main
/// camera sees it.
Vec2 ScreenPointOf(const GameObject& object);

/// Whether a press at that pixel would reach `target`: it is active and on the screen, no other UI covers it, and it is
/// not a control that is switched off.
bool IsPressable(const GameObject& target, Vec2 pixel);

}  // namespace rq

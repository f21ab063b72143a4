#pragma once

#include "engine/math/color.h"

namespace rq {

class GameObject;

/// The colour of the object's graphic, sprite, puppet or world text; null when it has none. Do not keep it.
Color* ColorOf(const GameObject& object);
/// The opacity of its canvas group, or else of that colour.
float* AlphaOf(const GameObject& object);

}  // namespace rq

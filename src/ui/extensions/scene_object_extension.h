#pragma once

#include "engine/scene/game_object.h"

namespace rq::SceneObjectExtension {

/// Puts the object and all below it, active or not, on that layer.
inline void SetLayerRecursive(GameObject& object, Layer layer) {
  object.layer = layer;
  for (const auto& child : object.Children()) SetLayerRecursive(*child, layer);
}

}  // namespace rq::SceneObjectExtension

/*
 * Copies an object tree in three steps: the copy is placed under its parent, `prepare` adjusts it,
 * and only then is it woken.
 */
#include "engine/scene/instantiate.h"

#include <algorithm>

#include "engine/assets/tree_copy.h"
#include "engine/scene/world.h"

namespace rq {

Ref<GameObject> Clone(GameObject& original, Ref<GameObject> parent, const std::function<void(GameObject&)>& prepare) {
  GameObject& copy = World::Place(CopyTree(original), parent ? *parent : World::Scene());
  try {
    if (prepare) prepare(copy);
  } catch (...) {
    copy.DestroyImmediate();  // Nobody would ever get hold of it.
    throw;
  }
  World::Wake(copy);
  return copy;
}

Component& Counterpart(const Component& original, const GameObject& copy) {
  const auto& siblings = original.Object().Components();
  // Matches by position, so `copy` must still hold its components in the original's order; `at`
  // throws if it has too few.
  const auto index = std::ranges::find(siblings, &original, &std::unique_ptr<Component>::get) - siblings.begin();
  return *copy.Components().at(index);
}

}  // namespace rq

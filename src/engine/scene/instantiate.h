#pragma once

#include <functional>
#include <type_traits>

#include "engine/scene/component.h"

namespace rq {

/// Copies a template or a live object, with all below it, as the last child of `parent` or to the top of the scene.
/// The copy has the original's local transform and described fields; references into the original lead into the copy.
/// `prepare` sees it in place, before anything in it wakes.
Ref<GameObject> Clone(GameObject& original, Ref<GameObject> parent = nullptr,
                      const std::function<void(GameObject&)>& prepare = {});

/// The component of `copy` that stands where `original` stands on its own object.
Component& Counterpart(const Component& original, const GameObject& copy);

/// Clones an object, or a component's object, and gives the copy of what was passed.
template <class T>
Ref<T> Instantiate(Ref<T> original, Ref<GameObject> parent = nullptr,
                   const std::function<void(GameObject&)>& prepare = {}) {
  if constexpr (std::is_same_v<T, GameObject>) {
    return Clone(*original, parent, prepare);
  } else {
    Ref<T> result;
    Clone(original->Object(), parent, [&](GameObject& copy) {
      result = static_cast<T&>(Counterpart(*original, copy));
      if (prepare) prepare(copy);
    });
    return result;
  }
}

/// The same, at a position and rotation in the world.
template <class T>
Ref<T> Instantiate(Ref<T> original, Vec3 position, Quat rotation = kNoRotation, Ref<GameObject> parent = nullptr) {
  return Instantiate(original, parent, [&](GameObject& copy) {
    copy.transform.SetPosition(position);
    copy.transform.SetRotation(rotation);
  });
}

}  // namespace rq

#pragma once

#include <vector>

#include "engine/physics/physics_2d.h"

/// Finds components by the colliders of their own objects, nearest to the camera first.
namespace rq::Physics2DExtra {

/// The `T` of each collider that overlaps the circle and has one.
template <class T>
std::vector<Ref<T>> OverlapCircleAll_Components(Vec2 position, float radius) {
  std::vector<Ref<T>> found;
  for (const Ref<Collider2D> collider : Physics2D::OverlapCircleAll(position, radius)) {
    if (const Ref<T> component = collider->GetComponent<T>()) found.push_back(component);
  }
  return found;
}

/// The first of those, if any.
template <class T>
Ref<T> OverlapCircleAll_Component(Vec2 position, float radius) {
  const auto all = OverlapCircleAll_Components<T>(position, radius);
  return all.empty() ? nullptr : all.front();
}

/// Looks at the first collider only, and is empty when that has no `T`.
template <class T>
Ref<T> OverlapCircle_Component(Vec2 position, float radius) {
  const Ref<Collider2D> collider = Physics2D::OverlapCircle(position, radius);
  return collider ? collider->GetComponent<T>() : nullptr;
}

}  // namespace rq::Physics2DExtra

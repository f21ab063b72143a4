#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace rq::ComponentExtension {

/// The `T` of each direct child of the component's object that has one, in child order.
template <class T>
std::vector<Ref<T>> GetComponentsInChildrenFirstLayer(const Component& component) {
  std::vector<Ref<T>> found;
  for (const auto& child : component.Object().Children()) {
    if (const Ref<T> match = child->GetComponent<T>()) found.push_back(match);
  }
  return found;
}

/// The first of those, if any.
template <class T>
Ref<T> GetComponentInChildrenFirstLayer(const Component& component) {
  const auto all = GetComponentsInChildrenFirstLayer<T>(component);
  return all.empty() ? nullptr : all.front();
}

}  // namespace rq::ComponentExtension

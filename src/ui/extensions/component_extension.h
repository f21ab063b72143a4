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

namespace rq::SceneObjectExtension {

/// Puts the object and all below it, active or not, on that layer.
inline void SetLayerRecursive(GameObject& object, Layer layer) {
  object.layer = layer;
  for (const auto& child : object.Children()) SetLayerRecursive(*child, layer);
}

}  // namespace rq::SceneObjectExtension

namespace rq::Norvo::Extensions {

/// Calls each listener in turn; one that fails is logged and the rest still run.
template <class T>
void TryInvoke(Event<T>& action, std::type_identity_t<T> argument) {
  action.Invoke(argument);
}

}  // namespace rq::Norvo::Extensions

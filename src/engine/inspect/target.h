#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace rq {

/// What a scripted player points at. It is looked up anew each time, so it may name something that is yet to appear.
class Target {
 public:
  /// One of: a pixel from the top left, "270,480"; an object's path, "/Canvas/Button Play", or the end of one; a
  /// component's class, "Gun"; what its fields lead to, "MainMenuManager.buttonPlay" or "DishManager.listDish[2]".
  Target(std::string description);
  Target(const char* description) : Target(std::string(description)) {}
  Target(Ref<GameObject> object) : description(object->Path()), object(object) {}
  template <std::derived_from<Component> T>
  Target(Ref<T> component) : Target(Ref<GameObject>(component->Object())) {}
  /// A point of `Screen`, from the bottom left.
  Target(Vec2 screenPoint);
  Target(float x, float y) : Target(Vec2(x, y)) {}

  const std::string& Description() const { return description; }
  /// The point of `Screen`, when that is all the target is.
  const std::optional<Vec2>& FixedPoint() const { return point; }
  /// Every active object that fits, in the order of the tree. Throws `ArgumentError` for a field that does not exist.
  std::vector<Ref<GameObject>> ActiveObjects() const { return Objects(Include::ActiveOnly); }
  /// The same, with `Include::Inactive` also those that are not active in the hierarchy.
  std::vector<Ref<GameObject>> Objects(Include include) const;

 private:
  std::string description;
  std::optional<Vec2> point;
  std::optional<Ref<GameObject>> object;
};

/// The name by which a target refers to the component.
std::string ClassNameOf(const Component& component);

/// Turns a point of `Screen` into a pixel counted from the top left, and back.
Vec2 FlipVertically(Vec2 point);

/// The objects of the scene and those kept across scenes, parents first.
std::vector<GameObject*> AllObjects(Include include);

}  // namespace rq

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/layer.h"
#include "engine/scene/ref.h"
#include "engine/scene/slabs.h"
#include "engine/scene/transform.h"

namespace rq {

class Component;

/// Whether a search also looks at inactive objects.
enum class Include { ActiveOnly, Inactive };

/// A node of the scene's tree. It owns its components and its children.
class GameObject final : public Entity, public InSlabs {
 public:
  /// A new active object under `parent`, or at the top of the scene.
  static Ref<GameObject> Create(std::string name = "New Game Object", Ref<GameObject> parent = nullptr);

  explicit GameObject(std::string name);
  ~GameObject() override;

  void Describe(Fields& fields) override;
  void DestroyImmediate() override;

  bool IsActiveSelf() const { return activeSelf; }
  /// Active itself and under active ancestors, in a loaded scene.
  bool IsActive() const { return activeInHierarchy; }
  void SetActive(bool active);

  /// Moves a top-level object out of the scene, so that scene loads leave it alone. Others keep their whole tree.
  void KeepAcrossScenes();
  /// Whether it belongs to a template, which never wakes and is only there to be cloned.
  bool IsTemplate() const;

  /// Empty at the top of the scene.
  Ref<GameObject> Parent() const { return transform.parent ? parent : nullptr; }
  /// Becomes the last child of `newParent`, or a top-level object. It stays where it is in the world, or else keeps its
  /// local values.
  void SetParent(Ref<GameObject> newParent, bool stayInWorld = true);
  /// Whether `ancestor` is this object or stands above it.
  bool IsWithin(const GameObject& ancestor) const;

  /// Valid until a child is added, moved or destroyed.
  const std::vector<std::unique_ptr<GameObject>>& Children() const { return children; }
  int ChildCount() const { return static_cast<int>(children.size()); }
  /// Throws `OutOfRangeError` when there is no such child.
  Ref<GameObject> Child(int index) const;
  /// The descendant at a path of names such as "Panel/Title", active or not.
  Ref<GameObject> Find(std::string_view path) const;
  /// Its names from the top of the scene: "/Canvas/Button Play".
  std::string Path() const;
  /// Whether its path ends in those names: "Panel/Title". With a leading "/" it must be the whole path.
  bool HasPathEnding(std::string_view path) const;

  int SiblingIndex() const;
  /// An index out of range means first or last.
  void SetSiblingIndex(int index);

  /// Adds a component, which wakes at once if the object is active.
  template <class T>
  Ref<T> AddComponent() {
    return static_cast<T&>(AddComponent(std::make_unique<T>()));
  }
  Component& AddComponent(std::unique_ptr<Component> component);

  /// Valid until a component is added or destroyed.
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  /// The first component that is a `T`, enabled or not. `T` may be an interface; do not keep the pointer.
  template <class T>
  T* TryComponent() const {
    for (const auto& component : components) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  template <class T>
  Ref<T> GetComponent() const {
    return TryComponent<T>();
  }

  /// The nearest `T` on this object or above it, active or not.
  template <class T>
  Ref<T> GetComponentInParent() const {
    for (const GameObject* object = this; object; object = object->parent) {
      if (T* found = object->TryComponent<T>()) return found;
    }
    return nullptr;
  }

  /// The first `T` on this object or below it, depth first. `ActiveOnly` passes over deactivated branches.
  template <class T>
  Ref<T> GetComponentInChildren(Include include = Include::ActiveOnly) const {
    T* found = nullptr;
    Search(include, [&](const GameObject& object) { return (found = object.TryComponent<T>()) != nullptr; });
    return found;
  }

  /// Every `T` on this object and below it, depth first.
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Include include = Include::ActiveOnly) const {
    std::vector<Ref<T>> all;
    Search(include, [&](const GameObject& object) {
      for (const auto& component : object.components) {
        if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
      }
      return false;
    });
    return all;
  }

  /// Offers this object and those below it, depth first, until `test` answers true. `test` must not change the tree.
  template <class Test>
  bool Search(Include include, const Test& test) const {
    if (test(const_cast<GameObject&>(*this))) return true;
    for (const auto& child : children) {
      if ((child->activeSelf || include == Include::Inactive) && child->Search(include, test)) return true;
    }
    return false;
  }

 private:
  std::unique_ptr<Transform> ownTransform = std::make_unique<Transform>(*this);

 public:
  /// Kept apart from the object, beside other transforms, so that passes over many of them read memory in order.
  Transform& transform = *ownTransform;
  std::string name;
  std::string tag;
  Layer layer;

 private:
  friend class Component;
  friend class World;

  /// These take a child or a component without running any hook.
  GameObject& Link(std::unique_ptr<GameObject> child);
  Component& Link(std::unique_ptr<Component> component);
  std::unique_ptr<GameObject> Unlink();
  /// The hidden holder, or the root of a tree that is still being built.
  const GameObject& Top() const;
  /// Runs a hook on each of its components, guarded.
  template <class Hook>
  void Announce(Hook hook);
  void AnnounceLoaded();
  void AnnounceChildren();
  /// Brings `activeInHierarchy` up to date here and below, and runs the hooks that follow from it.
  void RefreshActivity();
  void SpreadActivity(std::vector<Component*>& changed);

  GameObject* parent = nullptr;  ///< For a top-level object, one of the world's hidden holders.
  std::vector<std::unique_ptr<GameObject>> children;
  std::vector<std::unique_ptr<Component>> components;
  bool activeSelf = true;
  bool activeInHierarchy = false;
  bool dying = false;
};

}  // namespace rq

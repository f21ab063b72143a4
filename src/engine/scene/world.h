#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/game_object.h"

namespace rq {

/// Owns every object, under three hidden holders: the scene's, those kept across scenes, and templates.
/// For the engine's own use; games go through `GameObject`, `Scenes` and `Instantiate`.
class World {
 public:
  static GameObject& Scene();
  static GameObject& Kept();
  static GameObject& Templates();

  /// Adds to a tree that is still being built, without running any hook.
  static GameObject& Assemble(GameObject& parent, std::unique_ptr<GameObject> child);
  static Component& Assemble(GameObject& object, std::unique_ptr<Component> component);
  static void SetEnabledQuietly(Component& component, bool enabled);

  /// Puts a finished tree under `holder`, still asleep.
  static GameObject& Place(std::unique_ptr<GameObject> tree, GameObject& holder);
  /// Wakes what `Place` has put there.
  static void Wake(GameObject& tree);
  /// Destroys the scene's objects, then moves the children of `staged` in and wakes them together.
  static void ReplaceScene(GameObject& staged);

  /// Holds a destroyed entity's memory until the frame ends.
  static void Bury(std::unique_ptr<Entity> entity);
  /// Carries out each `Destroy` that is due, and frees what was buried.
  static void EndFrame();
  static void DestroyEverything();

  static void SendPause(bool paused);
  static void SendQuit();

  /// Changes whenever an object or a component is added, removed, moved in the tree, or switched on or off.
  static std::uint32_t HierarchyVersion() { return hierarchyVersion; }
  /// How many objects there are, templates aside.
  static int ObjectCount();

 private:
  friend class Component;
  friend class GameObject;
  struct Holders;

  static bool IsHolder(const GameObject& object);
  static void MoveChildren(GameObject& from, GameObject& to);
  static void DestroyChildren(GameObject& holder);
  template <class Hook>
  static void Broadcast(Hook hook);

  static inline std::uint32_t hierarchyVersion = 0;
};

}  // namespace rq

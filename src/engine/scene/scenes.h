#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace rq {

class Prefetch;

/// A scene on its way in. Its files are read on other threads; once activation is allowed its objects are built at the
/// start of a frame, and they replace the active scene and wake at the start of the next.
class SceneLoad {
 public:
  explicit SceneLoad(std::string name);
  ~SceneLoad();
  SceneLoad(const SceneLoad&) = delete;
  SceneLoad& operator=(const SceneLoad&) = delete;

  /// Rises to 0.9, holds there until activation is allowed, and is 1 once it is done.
  float Progress() const { return progress; }
  bool IsDone() const { return done; }
  /// Whether it ended with a logged error, leaving the active scene as it was.
  bool HasFailed() const { return failed; }
  bool KeepWaiting() const { return !done; }

  bool allowActivation = true;

 private:
  friend class Scenes;

  void Advance();
  void Activate();

  std::string name;
  std::shared_ptr<Prefetch> files;
  std::unique_ptr<GameObject> staged;  ///< Built, to wake in the next frame.
  float progress = 0;
  bool done = false;
  bool failed = false;
};

/// Loads scenes by name ("Main Menu" is scenes/main_menu.yaml), and finds things in the loaded one and among the
/// objects kept across scenes.
class Scenes {
 public:
  static const std::string& ActiveName();

  /// The screen is taken to be covered for as long as the caller holds the load: until then, pictures of the scene
  /// may come a frame late.
  static std::shared_ptr<SceneLoad> LoadAsync(std::string name);
  /// Loads and activates before returning, so it is for use between frames. Answers whether it succeeded.
  static bool LoadNow(std::string name);

  /// Builds the scene and drops it again, without waking anything. Throws what a load would log.
  static void Verify(std::string_view name);

  /// Whether a load of a scene is held, and so a curtain covers the screen. Any thread may ask.
  static bool IsChanging();

  /// Raised with the name, once a new scene's objects have woken and before they start.
  static Event<const std::string&>& OnLoaded();

  template <class T>
  static Ref<T> Find(Include include = Include::ActiveOnly) {
    const Ref<T> kept = World::Kept().GetComponentInChildren<T>(include);
    return kept ? kept : World::Scene().GetComponentInChildren<T>(include);
  }

  template <class T>
  static std::vector<Ref<T>> FindAll(Include include = Include::ActiveOnly) {
    auto all = World::Kept().GetComponentsInChildren<T>(include);
    for (const Ref<T> found : World::Scene().GetComponentsInChildren<T>(include)) all.push_back(found);
    return all;
  }

  /// The first object whose path ends in those names; with a leading "/", whose whole path it is.
  static Ref<GameObject> FindObject(std::string_view path, Include include = Include::ActiveOnly);

  /// The engine's own steps: activating what is ready, and letting the reading finish.
  static void AdvanceLoads();
  static void WaitForFiles();
};

}  // namespace rq

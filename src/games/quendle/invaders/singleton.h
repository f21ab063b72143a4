#pragma once

#include <mutex>

#include "base/log.h"
#include "engine/assets/types.h"
#include "engine/host/application.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace rq::Quendle {

/// Base of a component `T` of which a scene has one. It goes with its scene, and the next scene's is found anew.
template <class T>
class Singleton : public Component {
 public:
  /// The one in the scene, or else one on a new object. Empty once the application has begun to quit.
  static Ref<T> Instance() {
    const std::scoped_lock guard(lock);
    if (Application::IsQuitting()) {
      Log::Warning(
          "[SINGLETON] Instance '{}' already destroyed on application quit. Won't create again - returning null.",
          Types::NameOf(typeid(T)));
      return nullptr;
    }
    if (!instance) instance = FindOrCreate();
    return instance;
  }

 private:
  static Ref<T> FindOrCreate() {
    const auto found = Scenes::FindAll<T>();
    if (found.empty()) {
      const std::string type = Types::NameOf(typeid(T));
      const auto holder = GameObject::Create("[SINGLETON] " + type);
      Log::Info("[SINGLETON] The scene has no {}, so '{}' was created.", type, holder->name);
      return holder->AddComponent<T>();
    }
    if (found.size() > 1) {
      Log::Error(
          "[SINGLETON] Something went really wrong  - there should never be more than 1 singleton! "
          "Reopening the scene might fix it.");
    } else {
      Log::Info("[SINGLETON] Using instance already created: {}", found.front()->Object().name);
    }
    return found.front();
  }

  static inline Ref<T> instance;
  static inline std::recursive_mutex lock;  // A `T` may ask for the instance as it wakes.
};

}  // namespace rq::Quendle

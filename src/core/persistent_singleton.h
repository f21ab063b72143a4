#pragma once

#include "engine/scene/scenes.h"

namespace rq {

/// Base of a component `T` of which the first to wake is kept across scenes, and later ones remove themselves.
template <class T>
class PersistentSingleton : public Component {
 public:
  /// The living instance, else an active one found in the scene, else one on a new object.
  static Ref<T> Instance() {
    if (!_instance) _instance = Scenes::Find<T>();
    if (!_instance) _instance = GameObject::Create()->AddComponent<T>();
    return _instance;
  }

 protected:
  void Awake() override {
    if (!_instance) {
      _instance = static_cast<T*>(this);
      Object().KeepAcrossScenes();
    } else if (_instance.Get() != this) {
      Destroy(this);
    }
  }

 private:
  static inline Ref<T> _instance;
};

}  // namespace rq

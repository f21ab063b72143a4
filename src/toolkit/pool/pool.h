#pragma once

#include <utility>

#include "toolkit/pool/pool_core.h"

namespace rq::Norvo::PoolSystem {

/// Reusable clones of a model, which is an object or a component. `PoolManager` makes pools. Main thread only.
template <class T = GameObject>
class Pool final : public PoolCore {
 public:
  Ref<T> Model() const { return model.As<T>(); }

  /// The clone that has been free longest, or a new one. Empty, after an error line, once the pool is disposed.
  Ref<T> GetOut(bool active = true) { return static_cast<T*>(Take(active).Get()); }

  /// The same, then placed in the world or under a parent; a new parent does not move it.
  Ref<T> GetOut(Ref<GameObject> parent) {
    return Placed(GetOut(), [&](GameObject& object) { object.SetParent(parent); });
  }
  Ref<T> GetOut(Vec3 position) {
    return Placed(GetOut(), [&](GameObject& object) { object.transform.SetPosition(position); });
  }
  Ref<T> GetOut(Vec3 position, Quat rotation) {
    return Placed(GetOut(position), [&](GameObject& object) { object.transform.SetRotation(rotation); });
  }
  Ref<T> GetOut(Vec3 position, Quat rotation, Ref<GameObject> parent) {
    return Placed(GetOut(position, rotation), [&](GameObject& object) { object.SetParent(parent); });
  }

  /// Deactivates a clone and frees it for reuse. What the pool cannot take is destroyed, after an error line.
  void PutIn(Ref<T> clone) { Return(clone); }
  /// The same after `delay` seconds, unless the clone is returned or handed out again first. Throws `ArgumentError` if
  /// it is already waiting on that clock.
  void PutIn(Ref<T> clone, float delay, bool ignoreTimeScale = false) { ReturnLater(clone, delay, ignoreTimeScale); }

 private:
  friend class PoolManager;

  Pool(PoolKey id, Ref<T> model) : PoolCore(std::move(id), model) {}

  static Ref<T> Placed(Ref<T> clone, const auto& place) {
    if (clone) place(ObjectOf(*clone));
    return clone;
  }
};

}  // namespace rq::Norvo::PoolSystem

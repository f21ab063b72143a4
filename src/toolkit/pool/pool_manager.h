#pragma once

#include <functional>
#include <memory>

#include "base/errors.h"
#include "toolkit/pool/pool.h"

namespace rq::Norvo::PoolSystem {

/// A return to a pool that is due `delay` seconds after `timeStart`.
struct ActionDelayData {
  double timeStart = 0;
  float delay = 0;
  std::function<void()> action;
};

/// Keeps pools by id for the whole run, runs their delayed returns, and after each scene load drops those whose model
/// has gone. Misuse throws an `Error`. The forms that take no id use the model as the id.
class PoolManager final : public Component {
 public:
  /// The start-up hook, which creates the one instance.
  static void AutoInit();

  /// Null when the id is not registered.
  template <class T = GameObject>
  static std::shared_ptr<Pool<T>> GetPool(const PoolKey& id) {
    const auto found = Find(id);
    auto pool = std::dynamic_pointer_cast<Pool<T>>(found);
    if (found && !pool) throw InvalidCastError("PoolStorage type not correct");
    return pool;
  }

  template <class T>
  static std::shared_ptr<Pool<T>> CreatePool(const PoolKey& id, Ref<T> model) {
    std::shared_ptr<Pool<T>> pool(new Pool<T>(id, model));
    Register(pool);
    return pool;
  }
  template <class T>
  static std::shared_ptr<Pool<T>> CreatePool(Ref<T> idAndModel) {
    return CreatePool(idAndModel, idAndModel);
  }

  template <class T>
  static std::shared_ptr<Pool<T>> GetOrCreatePool(const PoolKey& id, Ref<T> model) {
    const auto pool = GetPool<T>(id);
    return pool ? pool : CreatePool(id, model);
  }
  template <class T>
  static std::shared_ptr<Pool<T>> GetOrCreatePool(Ref<T> idAndModel) {
    return GetOrCreatePool(idAndModel, idAndModel);
  }

  /// An active clone from the pool, which is created if need be, and is also given in `pool`.
  template <class T>
  static Ref<T> GetOut(const PoolKey& poolId, Ref<T> poolModel, std::shared_ptr<Pool<T>>& pool) {
    pool = GetOrCreatePool(poolId, poolModel);
    return pool->GetOut();
  }
  template <class T>
  static Ref<T> GetOut(const PoolKey& poolId, Ref<T> poolModel) {
    return GetOrCreatePool(poolId, poolModel)->GetOut();
  }
  template <class T>
  static Ref<T> GetOut(Ref<T> poolIdAndModel, std::shared_ptr<Pool<T>>& pool) {
    return GetOut(poolIdAndModel, poolIdAndModel, pool);
  }
  template <class T>
  static Ref<T> GetOut(Ref<T> poolIdAndModel) {
    return GetOut(poolIdAndModel, poolIdAndModel);
  }

  /// Returns a clone to the pool of that id, and gives that pool.
  template <class T>
  static std::shared_ptr<Pool<T>> PutIn(const PoolKey& poolId, Ref<T> clone) {
    auto pool = GetPool<T>(poolId);
    if (!pool) throw KeyNotFoundError("Cannot find this pool to PutIn: " + poolId.ToString());
    pool->PutIn(clone);
    return pool;
  }

  /// Disposes and forgets every pool, and drops the delayed returns.
  static void DisposeAllPool();

 private:
  friend class PoolCore;

  void Awake() override;
  void Update() override;

  static std::shared_ptr<PoolCore> Find(const PoolKey& id);
  static void Register(const std::shared_ptr<PoolCore>& pool);
  static void AddActionDelay(Ref<Entity> key, ActionDelayData actionDelayData, bool ignoreTimeScale);
  static void RemoveActionDelay(Ref<Entity> key);
};

}  // namespace rq::Norvo::PoolSystem

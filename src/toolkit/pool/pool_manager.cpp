/*
 * Holds the pools by id and the delayed returns in one registry outside any component, so the
 * static calls need no instance. The instance supplies the timing: Update runs the returns that
 * are due, and each scene load triggers TidyPools. PoolCore books and cancels returns here, keyed
 * by clone, with a separate queue for scaled and unscaled time.
 */
#include "toolkit/pool/pool_manager.h"

#include <vector>

#include "base/immortal.h"
#include "base/ordered_map.h"
#include "core/clock.h"
#include "core/first_instance.h"
#include "engine/scene/scenes.h"

namespace rq::Norvo::PoolSystem {
namespace {

/// The returns that wait on one clock.
struct DelayedReturns {
  // A return booked at 10 with a delay of 2.5 is due once its clock reaches 12.5.
  bool IsDue(const ActionDelayData& data) const { return ClockHasReached(unscaled, data.timeStart + data.delay); }

  void RunDue() {
    // Keys are gathered first because an action can change `pending`, which must not happen while
    // it is being walked.
    due.clear();
    for (const auto& [key, data] : pending) {
      if (IsDue(data)) due.push_back(key);
    }
    for (const auto key : due) {
      auto* data = pending.Find(key);
      if (!data || !IsDue(*data)) continue;  // An earlier return has called it off.
      // Moved out and removed before it runs, so the action survives the removal and its clone can
      // be booked again from within it.
      const auto action = std::move(data->action);
      pending.Remove(key);
      action();
    }
  }

  bool unscaled;
  OrderedMap<Ref<Entity>, ActionDelayData> pending;
  std::vector<Ref<Entity>> due;
};

struct Registry {
  OrderedMap<PoolKey, std::shared_ptr<PoolCore>> dictPool;
  DelayedReturns dictActionDelayTimeScale{.unscaled = false};
  DelayedReturns dictActionDelayRealtime{.unscaled = true};
  Ref<PoolManager> instance;
};

Registry& TheRegistry() { return Immortal<Registry>(); }

void TidyPools() {
  // A pool without a model is dropped but not disposed, so its clones are not destroyed here; the
  // others just forget their dead clones.
  const int removed = TheRegistry().dictPool.RemoveIf([](const PoolKey&, const auto& pool) {
    if (pool->IsModelNull()) return true;
    pool->CheckAndRemoveAllNullObject();
    return false;
  });
  if (removed > 0) Log::Info("PoolManager remove pool has model null: {}", removed);
}

}  // namespace

void PoolManager::AutoInit() {
  Log::Info("Pool Manager -> Auto Init");
  GameObject::Create("Pool Manager")->AddComponent<PoolManager>();
}

void PoolManager::DisposeAllPool() {
  auto& registry = TheRegistry();
  for (const auto& [id, pool] : registry.dictPool) pool->Dispose();
  // The waiting actions hold shared pointers to their pools, so they must go too for the pools to
  // be freed. A caller that still holds a pool finds it disposed.
  registry.dictActionDelayTimeScale.pending.Clear();
  registry.dictActionDelayRealtime.pending.Clear();
  registry.dictPool.Clear();
}

void PoolManager::Awake() {
  if (KeepFirstInstance(TheRegistry().instance, *this)) Scenes::OnLoaded().Add(this, TidyPools);
}

void PoolManager::Update() {
  TheRegistry().dictActionDelayTimeScale.RunDue();
  TheRegistry().dictActionDelayRealtime.RunDue();
}

std::shared_ptr<PoolCore> PoolManager::Find(const PoolKey& id) {
  // A missing id is an error, whereas an unknown one gives null.
  if (!id) throw ArgumentError("Pool id cannot null");
  const auto* found = TheRegistry().dictPool.Find(id);
  return found ? *found : nullptr;
}

void PoolManager::Register(const std::shared_ptr<PoolCore>& pool) {
  // Looked up first, so a missing id is reported ahead of a dead model, and a dead model ahead of
  // a duplicate id.
  const bool taken = Find(pool->Id()) != nullptr;
  if (pool->IsModelNull()) throw ArgumentError("Pool model cannot null");
  if (taken) throw InvalidOperationError("Storage already exists!");
  TheRegistry().dictPool.Add(pool->Id(), pool);
}

void PoolManager::AddActionDelay(Ref<Entity> key, ActionDelayData actionDelayData, bool ignoreTimeScale) {
  // One clone may wait on both clocks; whichever return comes first calls off the other.
  auto& returns = ignoreTimeScale ? TheRegistry().dictActionDelayRealtime : TheRegistry().dictActionDelayTimeScale;
  returns.pending.Add(key, std::move(actionDelayData));
}

// The clock is not known here, so both queues are tried, and finding nothing is normal.
void PoolManager::RemoveActionDelay(Ref<Entity> key) {
  TheRegistry().dictActionDelayTimeScale.pending.Remove(key);
  TheRegistry().dictActionDelayRealtime.pending.Remove(key);
}

}  // namespace rq::Norvo::PoolSystem

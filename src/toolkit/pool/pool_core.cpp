/*
 * Keeps the clones of one model in two lists, in use and free, and a map from each clone to its
 * list and node, so that a clone changes sides without a search. Take and Return do the moving,
 * and each move also calls off a return booked through ReturnLater. Clones may be destroyed from
 * outside, so dead refs are dropped as they are met or by CheckAndRemoveAllNullObject.
 */
#include "toolkit/pool/pool_core.h"

#include "core/clock.h"
#include "engine/scene/instantiate.h"
#include "toolkit/pool/pool_manager.h"

namespace rq::Norvo::PoolSystem {

GameObject& PoolCore::ObjectOf(Entity& entity) {
  auto* object = dynamic_cast<GameObject*>(&entity);
  // An entity that is not an object is taken to be a component; the cast is unchecked.
  return object ? *object : static_cast<Component&>(entity).Object();
}

Ref<Entity> PoolCore::Take(bool active) {
  if (isDisposed) {
    Log::Error("Cannot get out because pool has been disposed");
    return nullptr;
  }
  while (!listNotUsing.empty() && !listNotUsing.front()) Forget(listNotUsing.front());

  Ref<Entity> clone;
  if (listNotUsing.empty()) {
    clone = AddClone(listUsing);
  } else {
    // Returns append at the end, so the front has been free longest.
    clone = listNotUsing.front();
    Move(listAll.at(clone), listUsing);
  }
  // Last, since the clone's hooks may use the pool: to book their own return, for one.
  if (clone) ObjectOf(*clone).SetActive(active);
  return clone;
}

void PoolCore::Return(Ref<Entity> clone) {
  const auto known = listAll.find(clone);
  if (isDisposed || known == listAll.end()) {
    Log::Error(isDisposed ? "Cannot put in because pool has been disposed -> destroy obj"
                          : "Cannot put in because object not in list of pool -> destroy object");
    if (clone) Destroy(ObjectOf(*clone));
    return;
  }
  // Already free, so a second return changes nothing.
  if (known->second.list != &listUsing) return;
  // Destroyed while in use: its entry is still found, but there is nothing left to reuse.
  if (!clone) return Forget(clone);
  Move(known->second, listNotUsing);
  ObjectOf(*clone).SetActive(false);
}

void PoolCore::ReturnLater(Ref<Entity> clone, float delay, bool ignoreTimeScale) {
  if (isDisposed) return Return(clone);
  // The shared pointer keeps the pool alive until the return has run or been called off.
  const auto putIn = [self = shared_from_this(), clone] { self->Return(clone); };
  PoolManager::AddActionDelay(clone, {ClockNow(ignoreTimeScale), delay, putIn}, ignoreTimeScale);
}

void PoolCore::Prewarm(int number) {
  if (isDisposed) return Log::Error("Cannot prewarm because pool has been disposed");
  // Counts used and free clones alike: with 3 in use and 4 free, a request for 10 makes 3 more,
  // and one for 5 makes none.
  for (int missing = number - CountAll(); missing > 0; --missing) {
    if (const auto clone = AddClone(listNotUsing)) ObjectOf(*clone).SetActive(false);
  }
}

// Without `destroy` the clones live on, but the pool no longer knows them, so a later Return
// destroys them with an error line.
void PoolCore::RemoveAll(bool destroy) {
  for (auto* list : {&listUsing, &listNotUsing}) {
    for (const auto clone : *list) {
      if (destroy && clone) Destroy(ObjectOf(*clone));
    }
    list->clear();
  }
  listAll.clear();
}

void PoolCore::CheckAndRemoveAllNullObject() {
  if (const int count = ForgetDead(listUsing)) Log::Info("Pool(listUsing) remove all null object count: {}", count);
  if (const int count = ForgetDead(listNotUsing)) {
    Log::Info("Pool(listNotUsing) remove all null object count: {}", count);
  }
}

void PoolCore::Dispose() {
  // Set first, so that a call made during the removal finds the pool closed.
  isDisposed = true;
  RemoveAll(true);
}

Ref<Entity> PoolCore::AddClone(Clones& list) {
  const auto component = model.As<Component>();
  const Ref<Entity> clone = component ? Ref<Entity>(Instantiate(component, parentWhenInstantiate))
                                      : Ref<Entity>(Clone(ObjectOf(*model), parentWhenInstantiate));
  // The stored iterator stays valid until this node is erased, since list iterators survive other
  // changes and splicing.
  listAll[clone] = {&list, list.insert(list.end(), clone)};
  return clone;
}

void PoolCore::Move(Place& place, Clones& list) {
  list.splice(list.end(), *place.list, place.node);
  place.list = &list;
  PoolManager::RemoveActionDelay(*place.node);
}

// The ref and its place are both copies, because the erasures destroy the node and the map entry
// that they may come from.
void PoolCore::Forget(Ref<Entity> clone) {
  const Place place = listAll.at(clone);
  place.list->erase(place.node);
  listAll.erase(clone);
}

int PoolCore::ForgetDead(Clones& list) {
  // Only a dead ref reaches the map erasure, so both containers lose the same clones.
  return static_cast<int>(list.remove_if([this](Ref<Entity> clone) { return !clone && listAll.erase(clone) > 0; }));
}

}  // namespace rq::Norvo::PoolSystem

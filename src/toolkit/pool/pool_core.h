#pragma once

#include <list>
#include <memory>
#include <unordered_map>

#include "engine/scene/component.h"
#include "toolkit/pool/pool_key.h"

namespace rq::Norvo::PoolSystem {

/// What the registry needs of a pool.
class IPoolMaintainable {
 public:
  virtual ~IPoolMaintainable() = default;

  /// Whether the model has been destroyed.
  virtual bool IsModelNull() const = 0;
  /// Forgets the clones that have been destroyed.
  virtual void CheckAndRemoveAllNullObject() = 0;
  /// Destroys every clone, and refuses all work from then on.
  virtual void Dispose() = 0;
};

/// A pool of objects or of components, whichever its model is. `Pool` adds the types.
class PoolCore : public IPoolMaintainable, public std::enable_shared_from_this<PoolCore> {
 public:
  PoolCore(const PoolCore&) = delete;
  PoolCore& operator=(const PoolCore&) = delete;

  const PoolKey& Id() const { return id; }
  int CountAll() const { return CountUsing() + CountNotUsing(); }
  int CountUsing() const { return static_cast<int>(listUsing.size()); }
  int CountNotUsing() const { return static_cast<int>(listNotUsing.size()); }

  /// Makes free clones until there are `number` in all.
  void Prewarm(int number);
  /// The parent of future clones.
  void SetParentWhenInstantiate(Ref<GameObject> parent) { parentWhenInstantiate = parent; }
  /// Forgets every clone.
  void RemoveAll(bool destroy);

  bool IsModelNull() const final { return !model; }
  void CheckAndRemoveAllNullObject() final;
  void Dispose() final;

 protected:
  PoolCore(PoolKey id, Ref<Entity> model) : model(model), id(std::move(id)) {}

  /// The object itself, or a component's.
  static GameObject& ObjectOf(Entity& entity);

  Ref<Entity> Take(bool active);
  void Return(Ref<Entity> clone);
  void ReturnLater(Ref<Entity> clone, float delay, bool ignoreTimeScale);

  const Ref<Entity> model;

 private:
  using Clones = std::list<Ref<Entity>>;

  struct Place {
    Clones* list;
    Clones::iterator node;
  };

  Ref<Entity> AddClone(Clones& list);
  /// Moves a clone to the end of `list`, and calls off its delayed return.
  static void Move(Place& place, Clones& list);
  void Forget(Ref<Entity> clone);
  int ForgetDead(Clones& list);

  PoolKey id;
  Ref<GameObject> parentWhenInstantiate;
  std::unordered_map<Ref<Entity>, Place> listAll;
  Clones listNotUsing;  ///< The longest unused comes first.
  Clones listUsing;
  bool isDisposed = false;
};

}  // namespace rq::Norvo::PoolSystem

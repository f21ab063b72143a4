#pragma once

#include <cstdint>

#include "engine/assets/describable.h"

namespace rq {

class Entity;

/// Names an entity without owning it. Resolve it on the main thread only.
class Handle {
 public:
  Handle() = default;

  /// The entity, or null once it is destroyed.
  Entity* Resolve() const { return slots[index].generation == generation ? slots[index].entity : nullptr; }

  /// Whether it ever named an entity.
  bool IsSet() const { return index != 0; }

  std::uint64_t Bits() const { return std::uint64_t{generation} << 32 | index; }
  static Handle FromBits(std::uint64_t bits) {
    return {static_cast<std::uint32_t>(bits), static_cast<std::uint32_t>(bits >> 32)};
  }

  friend bool operator==(Handle, Handle) = default;

 private:
  friend class Entity;

  struct Slot {
    Entity* entity = nullptr;
    std::uint32_t generation = 0;
  };
  struct Table;

  Handle(std::uint32_t index, std::uint32_t generation) : index(index), generation(generation) {}

  static Slot* slots;  ///< Slot 0 stays empty: it is what an unset handle resolves to.

  std::uint32_t index = 0;
  std::uint32_t generation = 0;
};

/// Whatever a `Ref` can refer to: an object, a component or an asset.
class Entity : public Describable {
 public:
  Entity() = default;
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  ~Entity() override { Retire(); }

  /// Given out on first use, so an entity can be built on any thread.
  Handle GetHandle() const { return handle.IsSet() ? handle : Enrol(); }

  /// True from its destruction until its memory goes, at the end of that frame.
  bool IsDestroyed() const { return retired; }

  /// Destroys it now rather than at the end of the frame. Code that is running in it may finish.
  virtual void DestroyImmediate() = 0;

 protected:
  /// Makes every handle to it stale.
  void Retire();

 private:
  Handle Enrol() const;

  mutable Handle handle;
  bool retired = false;
};

}  // namespace rq

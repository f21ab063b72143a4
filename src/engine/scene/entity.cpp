/*
 * Hands out handles that go stale when their entity ends. Each names a slot and a generation;
 * `Retire` raises the slot's generation, so the slot can be reused without old handles finding the
 * newcomer.
 */
#include "engine/scene/entity.h"

#include <utility>
#include <vector>

#include "base/errors.h"
#include "base/immortal.h"
#include "engine/scene/ref.h"

namespace rq {

struct Handle::Table {
  // Lets an unset handle resolve to null even before the table exists.
  static inline Slot emptySlot;

  std::vector<Slot> slots{emptySlot};
  std::vector<std::uint32_t> free;
};

Handle::Slot* Handle::slots = &Table::emptySlot;

Handle Entity::Enrol() const {
  auto& table = Immortal<Handle::Table>();
  if (table.free.empty()) {
    table.free.push_back(static_cast<std::uint32_t>(table.slots.size()));
    table.slots.emplace_back();
    // Growing may move the slots, and `Resolve` reads them through this pointer.
    Handle::slots = table.slots.data();
  }
  const std::uint32_t index = table.free.back();
  handle = Handle(index, table.slots[index].generation);
  if (retired) {
    // The slot stays on the free list, ready for the next entity.
    ++table.slots[index].generation;  // First asked for after its end: the handle is born stale.
  } else {
    table.slots[index].entity = const_cast<Entity*>(this);
    table.free.pop_back();
  }
  return handle;
}

void Entity::Retire() {
  if (std::exchange(retired, true) || !handle.IsSet()) return;
  auto& table = Immortal<Handle::Table>();
  table.slots[handle.index] = {nullptr, handle.generation + 1};
  table.free.push_back(handle.index);
}

void ThrowNullReference(bool wasSet) {
  throw NullReferenceError(wasSet ? "Followed a reference whose target has been destroyed"
                                  : "Followed an empty reference");
}

}  // namespace rq

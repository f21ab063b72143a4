#pragma once

#include <cstdint>
#include <iterator>
#include <mutex>

#include "savegame/tree/tree_mutex.h"

namespace rq::Norvo::SaveGameSystem {

class SGContainer;
class SGNode;

/// Walks a container's children in key order, holding the database's lock until it has passed the last one or is
/// destroyed. Stepping throws `InvalidOperationError` once a child has been added or deleted.
class ChildIterator {
 public:
  explicit ChildIterator(SGContainer& container);

  SGNode& operator*() const;
  void operator++();
  bool operator==(std::default_sentinel_t) const { return !lock.owns_lock(); }

 private:
  void UnlockAtEnd();

  SGContainer& container;
  std::unique_lock<TreeMutex> lock;
  size_t index = 0;
  std::uint64_t version = 0;
};

}  // namespace rq::Norvo::SaveGameSystem

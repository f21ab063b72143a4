/*
 * Steps through a container's children by index, with ownership of the lock doubling as the "not
 * at the end" mark.
 */
#include "savegame/tree/child_iterator.h"

#include "base/errors.h"
#include "savegame/tree/sg_container.h"

namespace rq::Norvo::SaveGameSystem {

ChildIterator::ChildIterator(SGContainer& container) : container(container), lock(container.LockLoaded()) {
  version = container.version;
  UnlockAtEnd();
}

SGNode& ChildIterator::operator*() const { return *container.children.at(index); }

void ChildIterator::operator++() {
  if (!lock.owns_lock()) return;
  if (container.version != version) {
    // Released before throwing, so the walk also compares as ended afterwards.
    lock.unlock();
    throw InvalidOperationError("The children changed while they were walked");
  }
  ++index;
  UnlockAtEnd();
}

void ChildIterator::UnlockAtEnd() {
  // An empty container has index 0 equal to its size, so its walk ends in the constructor.
  if (index == container.children.size()) lock.unlock();
}

}  // namespace rq::Norvo::SaveGameSystem

#pragma once

#include <atomic>

namespace rq::Norvo::SaveGameSystem {

/// A database's re-entrant lock. The game takes it once for each key on a path, every frame, and hardly ever finds it
/// taken, so it is made cheap to take and to release, at the price of waiters that poll.
class TreeMutex {
 public:
  void lock() {
    if (!try_lock()) Wait();
  }

  bool try_lock() {
    static thread_local char thisThread = 0;
    const void* holder = owner.load(std::memory_order_relaxed);
    if (holder != &thisThread &&
        (holder || !owner.compare_exchange_strong(holder, &thisThread, std::memory_order_acquire))) {
      return false;
    }
    ++depth;
    return true;
  }

  void unlock() {
    if (--depth == 0) owner.store(nullptr, std::memory_order_release);
  }

 private:
  void Wait();

  std::atomic<const void*> owner = nullptr;
  int depth = 0;
};

}  // namespace rq::Norvo::SaveGameSystem

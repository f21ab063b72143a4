/*
 * Polls a lock held by another thread, sleeping about 20 microseconds between tries.
 */
#include "savegame/tree/tree_mutex.h"

#include <chrono>
#include <thread>

namespace rq::Norvo::SaveGameSystem {

void TreeMutex::Wait() {
  while (!try_lock()) std::this_thread::sleep_for(std::chrono::microseconds(20));
}

}  // namespace rq::Norvo::SaveGameSystem

// In a browser's build, memory that held the record of an ended thread serves again, as a lock's or a condition's,
// and a wake-up there reaches the thread that waits on it.
#ifdef __EMSCRIPTEN__

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>
#include <vector>

#include <emscripten/threading.h>
#include <gtest/gtest.h>

namespace rq {
namespace {

using namespace std::chrono_literals;

/// Allocations until one holds `address`, as a lock or a condition allocated later may; they are freed with it.
class Reuse {
 public:
  explicit Reuse(const void* address) {
    for (const std::size_t size : {std::size_t{960} << 10, std::size_t{64} << 10, std::size_t{4} << 10}) {
      for (int tries = 0; tries < 64 && !found; ++tries) {
        char* block = static_cast<char*>(std::malloc(size));
        blocks.push_back(block);
        found = block <= address && address < block + size;
      }
    }
  }
  ~Reuse() {
    for (char* block : blocks) std::free(block);
  }

  bool found = false;

 private:
  std::vector<char*> blocks;
};

TEST(ThreadWakeups, AWakeUpWhereAnEndedThreadsRecordLayReachesTheThreadThatWaitsThere) {
  for (int round = 0; round < 10; ++round) {
    std::thread ended([] {});
    auto* word = reinterpret_cast<int*>(ended.native_handle());
    ended.join();
    std::this_thread::sleep_for(20ms);  // The page's thread frees the record after the join.
    const Reuse reuse(word);
    ASSERT_TRUE(reuse.found) << "The ended thread's memory was not handed out again";

    __atomic_store_n(word, 0, __ATOMIC_SEQ_CST);
    std::atomic<bool> woken = false;
    std::thread waiter([&] {
      while (__atomic_load_n(word, __ATOMIC_SEQ_CST) == 0) emscripten_futex_wait(word, 0, INFINITY);
      woken = true;
    });
    std::this_thread::sleep_for(20ms);
    __atomic_store_n(word, 1, __ATOMIC_SEQ_CST);
    emscripten_futex_wake(word, 1);
    for (int naps = 0; naps < 200 && !woken; ++naps) std::this_thread::sleep_for(5ms);
    EXPECT_TRUE(woken) << "round " << round << ": the wake-up went to no thread";
    emscripten_futex_wake(word, 1);  // A lost one's waiter goes on with the next.
    waiter.join();
  }
}

}  // namespace
}  // namespace rq

#endif

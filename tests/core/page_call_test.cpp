// In a browser's build, a thread hands a call to the page's thread and waits for it (every file call under node goes
// so): once the wait is over, the page's thread touches nothing on the caller's stack, which the caller uses at once.
#ifdef __EMSCRIPTEN__

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

#include <emscripten/proxying.h>
#include <emscripten/threading.h>
#include <gtest/gtest.h>

namespace rq {
namespace {

constexpr int kCallers = 4;
constexpr int kCallsEach = 50'000;

std::atomic<int> calls = 0;

void Count(void* /*unused*/) { calls.fetch_add(1, std::memory_order_relaxed); }

/// Fills the stack below the caller with words that, read as a lock or a list, are neither free nor aligned nor in
/// memory: what a late look at the frame of the call just made finds.
[[gnu::noinline]] void Scribble() {
  volatile std::uint32_t words[128];
  for (auto& word : words) word = 0xfffffff1U;
}

TEST(PageCalls, ACallerGoesOnWithItsStackTheMomentItsCallIsDone) {
  calls = 0;
  std::atomic<int> failed = 0;
  std::vector<std::thread> callers;
  for (int caller = 0; caller < kCallers; ++caller) {
    callers.emplace_back([&] {
      for (int call = 0; call < kCallsEach; ++call) {
        if (!emscripten_proxy_sync(emscripten_proxy_get_system_queue(), emscripten_main_runtime_thread_id(), Count,
                                   nullptr)) {
          ++failed;
        }
        Scribble();
      }
    });
  }
  for (auto& caller : callers) caller.join();
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(calls, kCallers * kCallsEach);
}

}  // namespace
}  // namespace rq

#endif

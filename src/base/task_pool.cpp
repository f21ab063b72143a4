/*
 * Runs posted work in order of arrival on threads that are added as the queue needs them, up to a
 * limit. One mutex guards the pool's queue, counts and stop flag. A parallel loop shares its state
 * with helpers posted to the pool, but the caller takes indices too, so the loop advances even
 * when no helper gets a thread.
 */
#include "base/task_pool.h"

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "base/immortal.h"
#include "base/log.h"

namespace rq {
namespace {

constexpr std::chrono::seconds kExitPatience{2};

size_t ThreadLimit() {
  // `hardware_concurrency` may return 0 when the count is unknown; the floor of 4 covers that too.
  static const size_t limit = std::max(4U, std::thread::hardware_concurrency());
  return limit;
}

class Pool {
 public:
  Pool() {
    std::atexit([] { Immortal<Pool>().Stop(); });
  }

  void Post(std::function<void()> work) {
    const std::scoped_lock lock(mutex);
    if (stopping) return;
    queue.push_back(std::move(work));
    // Adds a thread only if the present ones cannot cover the work: with 3 threads, 2 running and
    // 1 queued, the idle one takes it; with 3 running, a fourth starts if the limit allows.
    if (threads.size() < std::min(ThreadLimit(), running + queue.size())) threads.emplace_back([this] { Serve(); });
    posted.notify_one();
  }

  void WaitUntilIdle() {
    std::unique_lock lock(mutex);
    // Work on a pool thread counts as running, so it would wait here for itself. Once stopping,
    // the queue no longer drains and is not waited for.
    settled.wait(lock, [this] { return running == 0 && (queue.empty() || stopping); });
  }

  bool Sleep(std::chrono::duration<double> duration) {
    std::unique_lock lock(mutex);
    return !settled.wait_for(lock, duration, [this] { return stopping; });
  }

 private:
  void Serve() {
    std::unique_lock lock(mutex);
    while (true) {
      posted.wait(lock, [this] { return stopping || !queue.empty(); });
      if (stopping) return;
      auto work = std::exchange(queue.front(), nullptr);
      queue.pop_front();
      // Counted before the lock is released, so that `WaitUntilIdle` cannot see an empty queue
      // while this work is in hand.
      ++running;
      lock.unlock();
      Log::Guard(work);
      work = nullptr;  // What it captured may post in turn as it goes.
      lock.lock();
      if (--running == 0) settled.notify_all();
    }
  }

  void Stop() {
    std::unique_lock lock(mutex);
    stopping = true;
    posted.notify_all();
    settled.notify_all();
    const bool ended = settled.wait_for(lock, kExitPatience, [this] { return running == 0; });
    lock.unlock();
    // Joined only when nothing runs, as work that outlasts the patience would hold up the exit.
    // The lock is released first because the threads need it to leave `Serve`.
    for (auto& thread : threads) ended ? thread.join() : thread.detach();
  }

  std::mutex mutex;
  std::condition_variable posted;
  std::condition_variable settled;
  std::deque<std::function<void()>> queue;
  std::vector<std::thread> threads;
  size_t running = 0;
  bool stopping = false;
};

/// Shared with the helpers, since one may get its turn only after the loop is over.
class Loop {
 public:
  Loop(int from, int to, const std::function<void(int)>& body) : next(from), end(to), body(body) {}

  void TakePart() {
    std::unique_lock lock(mutex);
    while (next < end && !failure) {
      const int index = next++;
      ++running;
      lock.unlock();
      std::exception_ptr thrown;
      try {
        body(index);
      } catch (...) {
        thrown = std::current_exception();
      }
      lock.lock();
      if (!failure) failure = std::exchange(thrown, nullptr);
      if (--running == 0) settled.notify_all();
    }
  }

  void Join() {
    std::unique_lock lock(mutex);
    settled.wait(lock, [this] { return running == 0; });
    // A helper whose turn comes late finds no index left and so never touches `body`, a reference
    // that may be gone once `ParallelFor` returns. This matters after a failure, when indices
    // remain.
    next = end;
    if (failure) std::rethrow_exception(std::exchange(failure, nullptr));
  }

 private:
  std::mutex mutex;
  std::condition_variable settled;
  int next;
  int end;
  int running = 0;
  const std::function<void(int)>& body;
  std::exception_ptr failure;
};

}  // namespace

void TaskPool::Post(std::function<void()> work) { Immortal<Pool>().Post(std::move(work)); }

void TaskPool::WaitUntilIdle() { Immortal<Pool>().WaitUntilIdle(); }

bool TaskPool::Sleep(std::chrono::duration<double> duration) { return Immortal<Pool>().Sleep(duration); }

void ParallelFor(int from, int to, const std::function<void(int)>& body) {
  const auto loop = std::make_shared<Loop>(from, to, body);
  // Widened first, since the difference of two ints can overflow. Three indices under a limit of 8
  // give two helpers beside the caller; an empty range gives none.
  const auto threads = std::min<long long>(static_cast<long long>(to) - from, ThreadLimit());
  for (int helper = 1; helper < threads; ++helper) TaskPool::Post([loop] { loop->TakePart(); });
  loop->TakePart();
  loop->Join();
}

}  // namespace rq

#pragma once

#include <chrono>
#include <functional>

/// The run's background threads, started on demand. At exit, work that has not begun is dropped and work under way is
/// given a moment to end. A loop that lasts the whole run needs a thread of its own instead.
namespace rq::TaskPool {

/// Queues `work`; what it throws is logged.
void Post(std::function<void()> work);

/// Blocks until nothing is queued or running, including work posted meanwhile. Not for the pool's own threads.
void WaitUntilIdle();

/// Sleeps on the real clock. Returns false, at once, when the program is exiting.
bool Sleep(std::chrono::duration<double> duration);

}  // namespace rq::TaskPool

namespace rq {

/// Calls `body` for each index from `from` up to but not including `to`, on the pool and the calling thread. After a
/// failure no further index is begun, and the first failure is rethrown once the calls under way have ended.
void ParallelFor(int from, int to, const std::function<void(int)>& body);

}  // namespace rq

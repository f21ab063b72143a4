#include "sdk/stand_ins/sdk_thread.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "base/immortal.h"
#include "base/log.h"
#include "base/settings.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/time.h"

namespace rq::SdkThread {
namespace {

struct Queue {
  std::mutex mutex;
  std::condition_variable_any changed;
  double now = 0;
  std::multimap<double, std::function<void()>> waiting;
  /// The job at the front stays there while it runs.
  std::deque<std::function<void()>> released;
};

void Serve(const std::stop_token& stop) {
  auto& queue = Immortal<Queue>();
  std::unique_lock lock(queue.mutex);
  while (queue.changed.wait(lock, stop, [&] { return !queue.released.empty(); }) && !stop.stop_requested()) {
    auto job = std::move(queue.released.front());
    lock.unlock();
    Log::Guard(job);
    job = nullptr;
    lock.lock();
    queue.released.pop_front();
    queue.changed.notify_all();
  }
}

// Hands the thread the waiting jobs before `end`. Returns whether it has anything to do.
bool Release(Queue& queue, decltype(Queue::waiting)::iterator end) {
  for (auto job = queue.waiting.begin(); job != end; job = queue.waiting.erase(job)) {
    queue.released.push_back(std::move(job->second));
  }
  if (queue.released.empty()) return false;
  static const std::jthread thread(Serve);
  queue.changed.notify_all();
  return true;
}

// Releases only what was due before the previous frame. A host that settles has delivered all of that already, so
// there no callback ever races with a frame.
void BeginFrame() {
  auto& queue = Immortal<Queue>();
  const std::scoped_lock lock(queue.mutex);
  Release(queue, queue.waiting.lower_bound(queue.now));
  queue.now = Time::RealNow();
}

void Settle() {
  auto& queue = Immortal<Queue>();
  std::unique_lock lock(queue.mutex);
  while (Release(queue, queue.waiting.upper_bound(queue.now))) {
    queue.changed.wait(lock, [&] { return queue.released.empty(); });
  }
}

}  // namespace

void Install() {
  FrameLoop::Attach(Phase::Always, BeginFrame);
  FrameLoop::Attach(Phase::Settle, Settle);
}

void Post(std::function<void()> job, double extraSeconds) {
  const double delay = Settings::Number("sdk.latency") + extraSeconds;
  auto& queue = Immortal<Queue>();
  const std::scoped_lock lock(queue.mutex);
  queue.waiting.emplace(queue.now + delay, std::move(job));
}

}  // namespace rq::SdkThread

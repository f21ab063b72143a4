/*
 * Runs each started timeline as a stack of coroutines: `innermost` is the frame to resume next,
 * and each `caller` link leads back out towards `root`. Awaiting a child only records it in the
 * promise; `Advance` then steps into it. A null `owner` marks a run as ended, and its entry stays
 * listed until `Resume` sweeps the list.
 */
#include "engine/scene/timeline_runner.h"

#include <algorithm>
#include <vector>

#include "base/immortal.h"
#include "engine/scene/component.h"

namespace rq {

struct TimelineRun {
  Component* owner;  // Null once it has ended.
  Timeline root;
  std::coroutine_handle<Timeline::promise_type> innermost;
  std::int64_t lastFrame = 0;
  bool executing = false;
};

namespace {

struct Runs {
  std::vector<std::shared_ptr<TimelineRun>> all;
};

}  // namespace

void Timeline::ChildAwaiter::await_suspend(Frame waiting) const {
  waiting.promise().child = child.frame;
  child.frame.promise().caller = waiting;
}

void Timeline::ChildAwaiter::await_resume() const {
  if (child && child.frame.promise().failure) std::rethrow_exception(child.frame.promise().failure);
}

bool TimelineHandle::IsRunning() const { return run && run->owner; }

bool TimelineHandle::RunsOn(const Component& owner) const { return run && run->owner == &owner; }

void TimelineHandle::Stop() const {
  if (run) TimelineRunner::Stop(*run);
}

TimelineHandle TimelineRunner::Start(Component& owner, Timeline timeline) {
  if (!timeline) return {};
  // Read before the move below, which leaves `timeline` empty.
  const auto frame = timeline.frame;
  auto run = std::make_shared<TimelineRun>(&owner, std::move(timeline), frame);
  ++owner.timelineCount;
  Immortal<Runs>().all.push_back(run);
  Advance(*run, false);
  return TimelineHandle(std::move(run));
}

void TimelineRunner::Stop(TimelineRun& run) {
  if (run.owner) --std::exchange(run.owner, nullptr)->timelineCount;
  // A coroutine must not be destroyed while it executes, so a run that stops itself keeps its
  // frames until `Advance` calls this again.
  if (!run.executing) run.root = {};
}

void TimelineRunner::StopAll(const Component& owner) {
  const auto& all = Immortal<Runs>().all;
  for (size_t i = 0, count = all.size(); i < count; ++i) {
    if (all[i]->owner == &owner) Stop(*all[i]);
  }
}

void TimelineRunner::Resume(Moment moment) {
  auto& all = Immortal<Runs>().all;
  // Resumed code may start timelines, which can reallocate the list: hence indices, and a count
  // taken beforehand that leaves new runs out of this pass.
  for (size_t i = 0, count = all.size(); i < count; ++i) {
    TimelineRun& run = *all[i];
    if (!run.owner || run.innermost.promise().wait->moment != moment) continue;
    // One that already ran in this frame, perhaps because it was just started, does not run again
    // after the update.
    if (moment != Moment::AfterUpdate || run.lastFrame != Time::FrameCount()) Advance(run, true);
  }
  std::erase_if(all, [](const auto& run) { return !run->owner; });
}

int TimelineRunner::Count() {
  return static_cast<int>(std::ranges::count_if(Immortal<Runs>().all, [](const auto& run) { return run->owner; }));
}

void TimelineRunner::Advance(TimelineRun& run, bool ask) {
  run.executing = true;
  run.lastFrame = Time::FrameCount();
  bool waiting = false;
  bool over = ask && !Log::Guard([&] { waiting = run.innermost.promise().wait->KeepWaiting(); });
  while (!waiting && !over && run.owner) {
    // When A awaits B, B is entered within the same call; once B is done, A resumes and rethrows
    // B's failure, if any.
    auto& promise = run.innermost.promise();
    run.innermost.resume();
    if (promise.child) {
      run.innermost = std::exchange(promise.child, {});
    } else if (!run.innermost.done()) {
      waiting = true;
    } else if (promise.caller) {
      run.innermost = promise.caller;
    } else {
      Log::Exception(promise.failure);
      over = true;
    }
  }
  run.executing = false;
  if (over || !run.owner) Stop(run);
}

}  // namespace rq

/*
 * Drives a frame: `Tick` advances the clocks, then runs the phases, passes and timelines in a
 * fixed order. A paused frame skips game time and the updates, but still runs `Always`, `Layout`
 * and `Draw`. Open sections are counted, and closing the last one runs `FrameEnd`.
 */
#include "engine/scene/frame_loop.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <deque>

#include "base/immortal.h"
#include "engine/scene/frame_stages.h"
#include "engine/scene/passes.h"
#include "engine/scene/scenes.h"
#include "engine/scene/timeline_runner.h"

namespace rq {
namespace {

constexpr int kMaxFixedSteps = 5;
constexpr double kLongestFrame = 0.25;

struct Loop {
  // Sized on `Shutdown` being the last phase. A deque keeps its elements in place when a running
  // system attaches another.
  std::array<std::deque<std::function<void()>>, static_cast<size_t>(Phase::Shutdown) + 1> systems;
  double unstepped = 0;  // Game time that no fixed step has covered yet.
};

// Sequentially consistent: a section is open before its first change takes a lock, so a thread that reads "closed"
// under that lock has seen none of its changes.
std::atomic<int> openSections = 0;

}  // namespace

void FrameLoop::Attach(Phase phase, std::function<void()> system) {
  Immortal<Loop>().systems[static_cast<size_t>(phase)].push_back(std::move(system));
}

void FrameLoop::Run(Phase phase) {
  const auto& systems = Immortal<Loop>().systems[static_cast<size_t>(phase)];
  // The size is read afresh each time, so a system attached to this phase meanwhile still runs in
  // this round.
  for (size_t i = 0; i < systems.size(); ++i) Log::Guard(systems[i]);
}

FrameLoop::Section::Section() { openSections.fetch_add(1); }

FrameLoop::Section::~Section() {
  // Runs before the count drops, so `IsBetweenFrames` stays false until these systems are done.
  if (openSections.load() == 1) Run(Phase::FrameEnd);
  openSections.fetch_sub(1);
}

bool FrameLoop::IsBetweenFrames() { return openSections.load() == 0; }

void FrameLoop::Skip(double elapsed) { Time::realNow += elapsed; }

void FrameLoop::Tick(double elapsed, bool paused) {
  FrameStages::Begin();
  const Section frame;
  // Real time moves on even while paused, and by the full elapsed time.
  Skip(elapsed);
  if (!paused) AdvanceGameTime(elapsed);
  Run(Phase::Always);
  if (!paused) {
    Scenes::AdvanceLoads();
    FrameStages::Mark("scene loads");
    Run(Phase::Input);
    RunFixedSteps();
    FrameStages::Mark("input and fixed steps");
    Passes::RunStarts();
    FrameStages::Mark("starts");
    Passes::RunUpdates();
    TimelineRunner::Resume(Moment::AfterUpdate);
    Run(Phase::Animation);
    Passes::RunLateUpdates();
    FrameStages::Mark("updates");
  }
  Run(Phase::Layout);
  FrameStages::Mark("layout");
  Run(Phase::Draw);
  if (!paused) TimelineRunner::Resume(Moment::AfterDrawing);
  World::EndFrame();
}

void FrameLoop::AdvanceGameTime(double elapsed) {
  // After a stall of 2 seconds, game time moves on by only 0.25 before scaling.
  const double unscaled = std::min(elapsed, kLongestFrame);
  const double scaled = unscaled * Time::scale;
  ++Time::frameCount;
  Time::unscaledNow += unscaled;
  Time::unscaledDelta = static_cast<float>(unscaled);
  Time::now += scaled;
  Time::delta = static_cast<float>(scaled);
  Immortal<Loop>().unstepped += scaled;
}

void FrameLoop::RunFixedSteps() {
  double& unstepped = Immortal<Loop>().unstepped;
  const int due = static_cast<int>(unstepped / Time::kFixedStep);
  // Takes off all the steps due, even those beyond the limit: if 8 are due, 5 run and 3 are
  // dropped rather than carried into later frames.
  unstepped -= due * static_cast<double>(Time::kFixedStep);

  // Code in the fixed steps reads the step's length as `Time::delta`; the frame's own value
  // returns afterwards.
  const float frameDelta = std::exchange(Time::delta, Time::kFixedStep);
  for (int step = 0; step < std::min(due, kMaxFixedSteps); ++step) {
    Passes::RunFixedUpdates();
    Run(Phase::Physics);
    TimelineRunner::Resume(Moment::AfterFixedStep);
  }
  Time::delta = frameDelta;
}

}  // namespace rq

/*
 * Drives a game frame by frame on virtual time. The constructor sets the seed, the calendar and
 * the screen size before it prepares and starts the application, so the launch already sees them.
 * Both Run and RunUntil turn seconds into frames and go through Step.
 */
#include "engine/host/headless_host.h"

#include <chrono>
#include <cmath>

#include "base/calendar.h"
#include "base/random.h"
#include "engine/host/screen.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scenes.h"

namespace rq {
namespace {

using namespace std::chrono;

constexpr Calendar::TimePoint kLaunchTime = local_days(2026y / January / 5) + 10h;

long FramesIn(double seconds) { return std::lround(seconds * HeadlessHost::kFramesPerSecond); }

}  // namespace

HeadlessHost::HeadlessHost(const Game& game, const Options& options) {
  Random::Seed(options.seed);
  Calendar::SetVirtual(kLaunchTime);
  Screen::SetSize(options.width, options.height);
  Application::Prepare(game, options.launch);
  Application::Start();
}

HeadlessHost::~HeadlessHost() { Application::Quit(); }

void HeadlessHost::Step(int frames) {
  constexpr duration<double> kFrame(1.0 / kFramesPerSecond);
  for (int frame = 0; frame < frames; ++frame) {
    Scenes::WaitForFiles();
    FrameLoop::Run(Phase::Settle);
    // The calendar moves by whole microseconds, 16667 a frame, while the tick gets the unrounded
    // sixtieth.
    Calendar::Advance(round<microseconds>(kFrame));
    Application::Tick(kFrame.count());
  }
}

void HeadlessHost::Run(double seconds) { Step(static_cast<int>(FramesIn(seconds))); }

bool HeadlessHost::RunUntil(const std::function<bool()>& condition, double limit) {
  // The condition is tested before the first step, so a limit of zero still tests it once.
  for (long left = FramesIn(limit); !condition(); --left) {
    if (left <= 0) return false;
    Step();
  }
  return true;
}

}  // namespace rq

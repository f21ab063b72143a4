// The desktop's frame loop; a browser's build has its own beside this.
#ifndef __EMSCRIPTEN__

#include <algorithm>
#include <thread>

#include "engine/host/desktop_host.h"

namespace rq {
namespace {

constexpr std::chrono::milliseconds kMinimizedNap(50);

}  // namespace

void DesktopHost::Run() {
  lastLap = frameDue = Clock::now();
  while (Turn()) {
    if (minimized) {
      std::this_thread::sleep_for(kMinimizedNap);
    } else {
      SleepUntilNextFrame();
    }
  }
}

void DesktopHost::SleepUntilNextFrame() {
  const auto frame = Clock::duration(std::chrono::seconds(1)) / Application::TargetFrameRate();
  // A late frame is not made up for.
  frameDue = std::max(frameDue + frame, Clock::now());
  std::this_thread::sleep_until(frameDue);
}

}  // namespace rq

#endif

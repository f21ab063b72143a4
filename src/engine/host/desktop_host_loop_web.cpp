// A browser's frame loop; the desktop's is beside this.
#ifdef __EMSCRIPTEN__

#include <emscripten/emscripten.h>

#include "engine/host/desktop_host.h"

namespace rq {
namespace {

/// A frame that the page offers this much before the target frame rate's is taken all the same: the page's own pace
/// wobbles around the display's.
constexpr double kEarliness = 0.25;

}  // namespace

// The page calls for a frame as the display shows one. Where the target frame rate is lower, frames that come too soon
// are passed over. The game's end is the page's: the loop stops, and the host, which the page still holds, quits it.
void DesktopHost::Run() {
  lastLap = Clock::now();
  constexpr auto kFrame = [](void* host) {
    auto& self = *static_cast<DesktopHost*>(host);
    const auto period = Clock::duration(std::chrono::seconds(1)) / Application::TargetFrameRate();
    if (Clock::now() - self.lastLap < period * (1 - kEarliness)) return;
    if (self.Turn()) return;
    emscripten_cancel_main_loop();
    Application::Quit();
  };
  emscripten_set_main_loop_arg(kFrame, this, 0, true);
}

}  // namespace rq

#endif

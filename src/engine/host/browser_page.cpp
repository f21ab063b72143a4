#ifdef __EMSCRIPTEN__

#include "engine/host/browser_page.h"

#include <utility>

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include "base/log.h"
#include "engine/host/application.h"
#include "engine/scene/frame_loop.h"

namespace rq {
namespace {

bool OnVisibility(int /*eventType*/, const EmscriptenVisibilityChangeEvent* event, void* /*userData*/) {
  const bool hidden = event->hidden != 0;
  Log::Info("The page is {}", hidden ? "hidden" : "shown");
  // Pausing saves at once; the copy then leaves before a closing tab is gone.
  Application::SetPaused(PauseReason::Background, hidden);
  if (hidden) PersistDataFolder();
  return false;
}

}  // namespace

void WatchBrowserPage() {
  const bool inPage = EM_ASM_INT({ return typeof document != "undefined"; });
  if (!inPage) return;
  emscripten_set_visibilitychange_callback(nullptr, false, OnVisibility);
  // The page hides its loading screen, and marks the time, once a frame has been drawn.
  FrameLoop::Attach(Phase::Draw, [drawn = false]() mutable {
    if (std::exchange(drawn, true)) return;
    EM_ASM({
      if (Module.onFirstFrame) Module.onFirstFrame();
    });
  });
}

void PersistDataFolder() {
  MAIN_THREAD_EM_ASM({
    if (Module.persistDataFolder) Module.persistDataFolder();
  });
}

}  // namespace rq

#endif

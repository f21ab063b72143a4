#ifdef __EMSCRIPTEN__

#include "engine/host/browser_page.h"

#include <string>
#include <utility>

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include "base/log.h"
#include "engine/host/application.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scenes.h"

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
  // The page hides its loading screen, and marks the time, once a frame has been drawn; and it shows which scene is
  // drawn, for those who drive or time the game from outside.
  FrameLoop::Attach(Phase::Draw, [drawn = false, scene = std::string()]() mutable {
    if (!std::exchange(drawn, true)) {
      EM_ASM({
        if (Module.onFirstFrame) Module.onFirstFrame();
      });
    }
    if (Scenes::ActiveName() == scene) return;
    scene = Scenes::ActiveName();
    EM_ASM(
        {
          if (Module.onScene) Module.onScene(UTF8ToString($0));
        },
        scene.c_str());
  });
}

void PersistDataFolder() {
  MAIN_THREAD_EM_ASM({
    if (Module.persistDataFolder) Module.persistDataFolder();
  });
}

}  // namespace rq

#endif

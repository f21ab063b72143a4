#ifdef __EMSCRIPTEN__

#include "engine/host/browser_page.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>
#include <emscripten/proxying.h>
#include <emscripten/threading.h>

#include "base/log.h"
#include "engine/host/application.h"
#include "engine/inspect/inspection.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scenes.h"

namespace rq {
namespace {

/// Set once a page was found: under node, where tests run, there is nothing to copy to.
std::atomic<bool> inPage = false;

/// How long a writer waits for the page's thread to take the copy. The page's thread answers between two of its own
/// tasks, and while it waits for a lock; should it ever wait for the writer in another way, the writer goes on after
/// this, and the copy, taken when the page's thread comes to it, may hold part of a commit: which the store, on
/// opening, takes as it takes a crash at that moment.
constexpr std::chrono::seconds kLongestHandover{1};

/// A copy asked for from another thread, and whether the page's thread has taken it.
struct Handover {
  std::mutex mutex;
  std::condition_variable taken;
  bool done = false;
};

void TakeCopy() {
  EM_ASM({
    if (Module.persistDataFolder) Module.persistDataFolder();
  });
}

void TakeCopyFor(void* handover) {
  const std::unique_ptr<std::shared_ptr<Handover>> owned(static_cast<std::shared_ptr<Handover>*>(handover));
  TakeCopy();
  Handover& state = **owned;
  {
    const std::scoped_lock lock(state.mutex);
    state.done = true;
  }
  state.taken.notify_all();
}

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
  if (!EM_ASM_INT({ return typeof document != "undefined"; })) return;
  inPage = true;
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
  if (!inPage) return;
  if (emscripten_is_main_runtime_thread()) return TakeCopy();
  auto state = std::make_shared<Handover>();
  auto* handover = new std::shared_ptr<Handover>(state);
  if (!emscripten_proxy_async(emscripten_proxy_get_system_queue(), emscripten_main_runtime_thread_id(), TakeCopyFor,
                              handover)) {
    delete handover;
    static std::atomic<bool> told = false;
    if (!told.exchange(true)) Log::Warning("The page's thread takes no copy of the data folder");
    return;
  }
  std::unique_lock lock(state->mutex);
  state->taken.wait_for(lock, kLongestHandover, [&] { return state->done; });
}

}  // namespace rq

/// The page's read-only look at the game, `Module.inspect` in web/runtime.js: the reply to one of `Inspect`'s
/// questions. It stays valid until the next call. Main thread.
extern "C" EMSCRIPTEN_KEEPALIVE const char* rq_inspect(const char* query) {
  static std::string reply;
  reply = emscripten_is_main_runtime_thread() ? rq::InspectReply(query)
                                              : R"({"ok":false,"error":"Only the page's thread may ask"})";
  return reply.c_str();
}

#endif

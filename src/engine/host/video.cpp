#include "engine/host/video.h"

#include <cstdlib>
#include <string>
#include <string_view>

#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <fmt/format.h>

#include "base/errors.h"
#include "engine/host/quiet_terminal.h"

namespace rq {
namespace {

/// SDL falls back on a driver that shows nothing, which is only any use to someone who asked for it.
bool IsBlind() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return !std::getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy");
}

void Start() {
  if (Quietly([] { return SDL_InitSubSystem(SDL_INIT_VIDEO); }) != 0) {
    throw Error(fmt::format("Cannot open a display: {}", SDL_GetError()));
  }
  if (!IsBlind()) return;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  throw Error("There is no display to open a window on");
}

}  // namespace

struct Video::HeldDisplay {
  HeldDisplay() {
    if (!std::getenv("DISPLAY") || !(library = dlopen("libX11.so.6", RTLD_LAZY | RTLD_LOCAL))) return;
    const auto open = reinterpret_cast<void* (*)(const char*)>(dlsym(library, "XOpenDisplay"));
    close = reinterpret_cast<int (*)(void*)>(dlsym(library, "XCloseDisplay"));
    if (open && close) display = open(nullptr);
  }
  ~HeldDisplay() {
    if (display) close(display);
    if (library) dlclose(library);
  }
  HeldDisplay(const HeldDisplay&) = delete;
  HeldDisplay& operator=(const HeldDisplay&) = delete;

  void* library = nullptr;
  int (*close)(void*) = nullptr;
  void* display = nullptr;
};

Video::Video() : held(std::make_unique<HeldDisplay>()) {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // With a software driver, GLX hands each frame to the X server in shared memory, where EGL sends it all through the
  // connection.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "0");
  Start();
}

Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

void Video::RestartWithEgl() {
  // Left to choose, SDL takes whichever driver starts first, and one that shows nothing starts whenever the display
  // cannot be reached for a moment.
  const char* current = SDL_GetCurrentVideoDriver();
  const std::string driver = current ? current : "";
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  if (!driver.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, driver.c_str());
  const ScopeExit unpin([] { SDL_ResetHint(SDL_HINT_VIDEODRIVER); });
  Start();
}

}  // namespace rq

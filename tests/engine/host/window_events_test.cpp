#include <cstdlib>
#include <vector>

#include <SDL2/SDL.h>
#include <gmock/gmock.h>

#include "base/build_info.h"
#include "engine/host/desktop_host.h"
#include "engine/input/input.h"
#include "engine/scene/frame_loop.h"
#include "support/temp_folder.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define RQ_LEAK_CHECK 1
#endif
#endif

namespace rq {
namespace {

SDL_Event WindowEvent(SDL_WindowEventID what) {
  SDL_Event event{};
  event.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)};
  return event;
}

SDL_Event KeyDown(SDL_Keycode key) {
  SDL_Event event{};
  event.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = key}};
  return event;
}

struct Heard {
  /// In each frame after the first, whether the application was paused.
  std::vector<bool> paused;
  /// How many times the game heard the way-back key.
  int backs = 0;
};

/// Plays each frame's events to a real desktop host.
Heard Play(const std::vector<std::vector<SDL_Event>>& frames) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
#ifdef RQ_LEAK_CHECK
  // The system's display libraries keep memory to the end, and lose track of it when the window closes.
  const __lsan::ScopedDisabler displayLibraries;
#endif
  const TempFolder data;
  DesktopHost host({.title = "Window events", .version = "0", .assets = BuildInfo::SourceFolder() / "assets"},
                   {.dataFolder = data.Path()});
  Heard heard;
  std::size_t frame = 0;
  FrameLoop::Attach(Phase::Always, [&] {
    if (frame > 0) heard.paused.push_back(Application::IsPaused());
    if (frame == frames.size()) {
      SDL_Event quit{.type = SDL_QUIT};
      SDL_PushEvent(&quit);
    } else {
      for (SDL_Event event : frames[frame]) SDL_PushEvent(&event);
    }
    ++frame;
  });
  FrameLoop::Attach(Phase::Input, [&] {
    for (const auto& stroke : Input::Keystrokes()) heard.backs += stroke.key == Input::Key::Escape ? 1 : 0;
  });
  host.Run();
  return heard;
}

// Another window taking the focus pauses the game, as minimising it does, and giving it back resumes it. A window that
// is restored has the focus again, even where no window manager says so.
TEST(DesktopHost, LosingTheFocusPausesAndRegainingItResumes) {
  const Heard heard = Play({{WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)},
                            {WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)},
                            {WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), WindowEvent(SDL_WINDOWEVENT_MINIMIZED),
                             WindowEvent(SDL_WINDOWEVENT_RESTORED)},
                            {WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)},
                            {WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)}});
  EXPECT_THAT(heard.paused, testing::ElementsAre(true, false, false, true, false));
}

// Escape and a phone's Back key both ask the game to go back; other keys do not.
TEST(DesktopHost, EscapeAndThePhonesBackKeyAreTheWayBack) {
  EXPECT_EQ(Play({{KeyDown(SDLK_ESCAPE)}, {KeyDown(SDLK_AC_BACK)}, {KeyDown(SDLK_a)}, {}, {}}).backs, 2);
}

}  // namespace
}  // namespace rq

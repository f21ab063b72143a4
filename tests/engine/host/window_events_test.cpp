#include <vector>

#include <SDL2/SDL.h>
#include <gmock/gmock.h>

#include "engine/host/application.h"
#include "engine/host/event_frames.h"
#include "engine/input/input.h"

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
Heard Play(const EventFrames& frames) {
  EventFramesHost host("Window events");
  Heard heard;
  FrameLoop::Attach(Phase::Input, [&] {
    for (const auto& stroke : Input::Keystrokes()) heard.backs += stroke.key == Input::Key::Escape ? 1 : 0;
  });
  host.Play(frames, Phase::Always, [&](std::size_t frame) {
    if (frame > 0) heard.paused.push_back(Application::IsPaused());
  });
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

#include <string>
#include <vector>

#include <SDL2/SDL.h>
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/host/event_frames.h"
#include "engine/input/input.h"

namespace rq {
namespace {

constexpr SDL_FingerID kFirst = 7;
constexpr SDL_FingerID kSecond = 8;

SDL_Event Mouse(Uint32 type, glm::ivec2 at, Uint32 which = 0) {
  SDL_Event event{};
  event.type = type;
  if (type == SDL_MOUSEMOTION) {
    event.motion = {.type = type, .which = which, .x = at.x, .y = at.y};
  } else {
    event.button = {.type = type, .which = which, .button = SDL_BUTTON_LEFT, .x = at.x, .y = at.y};
  }
  return event;
}

/// A finger on the spot under the mouse at the window pixel `at`.
SDL_Event Finger(Uint32 type, SDL_FingerID id, glm::ivec2 at) {
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  glm::ivec2 size;
  SDL_GetWindowSize(window, &size.x, &size.y);
  const Vec2 share = (Vec2(at) + 0.5F) / Vec2(size);
  SDL_Event event{};
  event.tfinger = {
      .type = type, .touchId = 1, .fingerId = id, .x = share.x, .y = share.y, .windowID = SDL_GetWindowID(window)};
  return event;
}

// The mouse plays a press, a drag and a release; then the first finger plays the same, while SDL's mouse echo of it
// (which SDL sends before each finger event) and a second finger press elsewhere. The game must see the same thing
// twice, and nothing of the echo or the second.
TEST(DesktopHost, AFingerPressesDragsAndReleasesAsTheMouseDoes) {
  EventFramesHost host("Touch");
  const glm::ivec2 a{100, 200};
  const glm::ivec2 b{160, 290};
  const glm::ivec2 elsewhere{300, 500};
  const EventFrames frames = {
      {Mouse(SDL_MOUSEMOTION, a), Mouse(SDL_MOUSEBUTTONDOWN, a)},
      {Mouse(SDL_MOUSEMOTION, b)},
      {Mouse(SDL_MOUSEBUTTONUP, b)},
      {Mouse(SDL_MOUSEMOTION, elsewhere, SDL_TOUCH_MOUSEID), Mouse(SDL_MOUSEBUTTONDOWN, elsewhere, SDL_TOUCH_MOUSEID),
       Finger(SDL_FINGERDOWN, kFirst, a)},
      {Finger(SDL_FINGERDOWN, kSecond, elsewhere), Finger(SDL_FINGERMOTION, kFirst, b),
       Finger(SDL_FINGERMOTION, kSecond, a)},
      {Finger(SDL_FINGERUP, kSecond, a), Mouse(SDL_MOUSEBUTTONUP, elsewhere, SDL_TOUCH_MOUSEID),
       Finger(SDL_FINGERUP, kFirst, b)},
      {Finger(SDL_FINGERMOTION, kSecond, elsewhere)},
      {},
      {},
  };

  std::vector<std::string> seen;
  Vec2 last = Input::PointerPosition();
  host.Play(frames, Phase::Animation, [&](std::size_t) {
    const Vec2 at = Input::PointerPosition();
    const auto note = [&](const char* what) { seen.push_back(fmt::format("{} {:.1f},{:.1f}", what, at.x, at.y)); };
    if (Input::PointerDown()) note("down");
    if (Input::PointerHeld() && !Input::PointerDown() && at != last) note("move");
    if (Input::PointerUp()) note("up");
    last = at;
  });

  ASSERT_EQ(seen.size(), 6U) << testing::PrintToString(seen);
  EXPECT_THAT(seen[0], testing::StartsWith("down"));
  EXPECT_THAT(seen[1], testing::StartsWith("move"));
  EXPECT_THAT(seen[2], testing::StartsWith("up"));
  EXPECT_NE(seen[0].substr(5), seen[1].substr(5));
  EXPECT_EQ(std::vector(seen.begin() + 3, seen.end()), std::vector(seen.begin(), seen.begin() + 3));
}

}  // namespace
}  // namespace rq

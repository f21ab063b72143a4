#include "engine/host/game_window.h"

#include <cstdlib>
#include <string_view>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <fmt/format.h>

#include "base/errors.h"
#include "base/log.h"
#include "engine/host/quiet_terminal.h"

namespace rq {
namespace {

constexpr float kNarrowest = 9.0F / 21;
constexpr float kWidest = 3.0F / 4;
constexpr float kOpeningShape = 9.0F / 16;
constexpr float kShareOfDisplay = 0.88F;
constexpr glm::ivec2 kSmallest{180, 320};
constexpr int kUsualRefreshRate = 60;

/// SDL falls back on a driver that shows nothing, which is only any use to someone who asked for it.
bool IsBlind() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return !std::getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy");
}

SDL_Window* OpenWindow(const std::string& title) {
  SDL_Rect display{0, 0, 1920, 1080};
  SDL_GetDisplayUsableBounds(0, &display);
  const float height = kShareOfDisplay * std::min<float>(display.h, display.w / kOpeningShape);
  const auto size = glm::max(glm::ivec2(height * kOpeningShape, height), kSmallest);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

}  // namespace

Viewport Viewport::Fitting(glm::ivec2 window) {
  const Vec2 whole = glm::max(window, 1);
  const glm::ivec2 size = glm::min(whole, glm::ceil(Vec2(whole.y * kWidest, whole.x / kNarrowest)));
  return {(glm::ivec2(whole) - size) / 2, size};
}

GameWindow::Video::Video() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // By way of GLX, a missing driver ends the process instead of giving an error.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  if (Quietly([] { return SDL_InitSubSystem(SDL_INIT_VIDEO); }) != 0) {
    throw Error(fmt::format("Cannot open a display: {}", SDL_GetError()));
  }
  if (!IsBlind()) return;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  throw Error("There is no display to open a window on");
}

GameWindow::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

GameWindow::GameWindow(const std::string& title)
    : window(Quietly([&] { return OpenWindow(title); }), SDL_DestroyWindow) {
  if (window) context = SDL_GL_CreateContext(window.get());
  if (!context) throw Error(fmt::format("Cannot open a window with OpenGL ES 3: {}", SDL_GetError()));
  SDL_SetWindowMinimumSize(window.get(), kSmallest.x, kSmallest.y);
  SDL_GL_SetSwapInterval(1);
}

GameWindow::~GameWindow() { SDL_GL_DeleteContext(context); }

void GameWindow::SetIcon(const std::filesystem::path& file) {
  SDL_Surface* icon = IMG_Load(file.c_str());
  if (!icon) return Log::Warning("Cannot read the icon {}: {}", file.string(), SDL_GetError());
  SDL_SetWindowIcon(window.get(), icon);
  SDL_FreeSurface(icon);
}

Vec2 GameWindow::ToScreen(Vec2 windowPoint) const {
  glm::ivec2 size;
  SDL_GetWindowSize(window.get(), &size.x, &size.y);
  const Vec2 share = (windowPoint + 0.5F) / Vec2(glm::max(size, 1));
  return Vec2(share.x, 1 - share.y) * Vec2(PixelSize()) - Vec2(GameViewport().origin);
}

int GameWindow::RefreshRate() const {
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode);
  return mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
}

void GameWindow::Present() { SDL_GL_SwapWindow(window.get()); }

glm::ivec2 GameWindow::PixelSize() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
  return size;
}

}  // namespace rq

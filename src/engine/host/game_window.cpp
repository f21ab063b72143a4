/*
 * Opens the game's window with its OpenGL ES context and converts between window coordinates and
 * the game's pixels. The constructor picks a placement from the display, creates window and
 * context together, and on X11 tries a second time by way of EGL when the first attempt gives no
 * window. Afterwards everything derives from the current drawable size: the viewport is computed
 * anew on each request, so a resize needs no notice here, and pointer positions are mapped through
 * the same viewport.
 */
#include "engine/host/game_window.h"

#include <cstdlib>
#include <string_view>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <dlfcn.h>
#include <fmt/format.h>

#include "base/errors.h"
#include "base/log.h"
#include "engine/host/quiet_terminal.h"
#include "engine/render/gl/context.h"

namespace rq {
namespace {

constexpr float kNarrowest = 9.0F / 21;
constexpr float kWidest = 3.0F / 4;
constexpr float kOpeningShape = 9.0F / 16;
constexpr float kShareOfDisplay = 0.88F;
constexpr glm::ivec2 kSmallest{180, 320};
constexpr int kUsualRefreshRate = 60;
constexpr const char* kForceEgl = "SDL_VIDEO_X11_FORCE_EGL";

bool IsX11() { return std::string_view(SDL_GetCurrentVideoDriver()) == "x11"; }

/// While it lives, an X error fails the request that caused it instead of ending the process, as Xlib's own handler
/// does. GLX reports a missing driver so, before SDL has a chance to say so or to try EGL.
class TolerantX11 {
 public:
  TolerantX11() {
    if (!IsX11() || !(library = SDL_LoadObject("libX11.so.6"))) return;
    setHandler = reinterpret_cast<SetHandler>(SDL_LoadFunction(library, "XSetErrorHandler"));
    // The handler ignores the error and returns, so Xlib carries on and the failed request shows
    // up as an ordinary failure to its caller.
    if (setHandler) previous = setHandler([](void*, void*) { return 0; });
  }
  ~TolerantX11() {
    // The old handler goes back before the library that holds the setter is let go.
    if (setHandler) setHandler(previous);
    if (library) SDL_UnloadObject(library);
  }
  TolerantX11(const TolerantX11&) = delete;
  TolerantX11& operator=(const TolerantX11&) = delete;

 private:
  using Handler = int (*)(void*, void*);
  using SetHandler = Handler (*)(Handler);

  void* library = nullptr;
  SetHandler setHandler = nullptr;
  Handler previous = nullptr;
};

/// How the current context reaches the display.
std::string_view Path() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (driver != "x11") return driver;
  // SDL itself turns to EGL when GLX cannot make a context of GL ES.
  void* egl = dlopen("libEGL.so.1", RTLD_LAZY | RTLD_NOLOAD);
  // RTLD_NOLOAD yields a handle only if EGL is already in the process, so asking never loads it.
  // Without a current EGL context the path must be GLX.
  const auto current = egl ? reinterpret_cast<void* (*)()>(dlsym(egl, "eglGetCurrentContext")) : nullptr;
  const bool byEgl = current && current();
  if (egl) dlclose(egl);
  return byEgl ? "EGL on X11" : "GLX on X11";
}

Placement DisplayPlacement() {
  // This size stands in when SDL cannot tell the bounds, and the usable part likewise starts out
  // as the whole display.
  SDL_Rect display{0, 0, 1920, 1080};
  SDL_GetDisplayBounds(0, &display);
  SDL_Rect usable = display;
  SDL_GetDisplayUsableBounds(0, &usable);
  return Placement::OnDisplay({display.w, display.h}, {usable.x, usable.y}, {usable.w, usable.h});
}

SDL_Window* OpenWindow(const std::string& title, const Placement& placement) {
  // SDL reads these attributes when it creates the window, so they have to be set first.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  const glm::ivec2 origin = placement.origin.value_or(glm::ivec2(SDL_WINDOWPOS_CENTERED));
  return SDL_CreateWindow(title.c_str(), origin.x, origin.y, placement.size.x, placement.size.y,
                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                              (placement.filling ? SDL_WINDOW_MAXIMIZED : 0));
}

Gl::Surface OpenSurface(const std::string& title, bool onlyEs2) {
  const Placement placement = DisplayPlacement();
  return Quietly([&] {
    const TolerantX11 tolerant;
    return Gl::OpenSurface([&] { return OpenWindow(title, placement); }, onlyEs2);
  });
}

}  // namespace

Viewport Viewport::Fitting(glm::ivec2 window) {
  const Vec2 whole = glm::max(window, 1);
  // Each side is capped by the other. A 1920x1080 window gives 1080 * 3/4 = 810, so 810x1080 at
  // (555, 0); a 900x2400 one gives 900 * 21/9 = 2100, so 900x2100 at (0, 150). The clamp to 1
  // keeps an empty window from giving an empty viewport.
  const glm::ivec2 size = glm::min(whole, glm::ceil(Vec2(whole.y * kWidest, whole.x / kNarrowest)));
  return {(glm::ivec2(whole) - size) / 2, size};
}

Placement Placement::OnDisplay(glm::ivec2 display, glm::ivec2 usableOrigin, glm::ivec2 usableSize) {
  if (display.y > display.x) return {usableOrigin, glm::max(usableSize, kSmallest), true};
  // The height is limited by the usable width too, so the window fits both ways. With 1920x1080
  // usable, 0.88 * 1080 = 950.4, which truncates to a window of 534x950.
  const float height = kShareOfDisplay * std::min<float>(usableSize.y, usableSize.x / kOpeningShape);
  return {std::nullopt, glm::max(glm::ivec2(height * kOpeningShape, height), kSmallest), false};
}

GameWindow::GameWindow(const std::string& title, bool onlyEs2) : window(nullptr, SDL_DestroyWindow) {
  Gl::Surface surface = OpenSurface(title, onlyEs2);
  // GLX first, as it is the cheaper way to the screen; EGL where GLX cannot be had, unless the variable chose.
  if (!surface.window && IsX11() && !std::getenv(kForceEgl)) {
    // This shuts SDL's video down and starts it again, which is possible only while no window is
    // open.
    video.RestartWithEgl();
    surface = OpenSurface(title, onlyEs2);
  }
  if (!surface.window) {
    throw Error(
        fmt::format("Cannot open a window with {}: {}", onlyEs2 ? "OpenGL ES 2" : "OpenGL ES 3 or 2", SDL_GetError()));
  }
  window.reset(surface.window);
  context = surface.context;
  SDL_SetWindowMinimumSize(window.get(), kSmallest.x, kSmallest.y);
  // The interval applies to the current context, so it comes after the surface is open. With 1, a
  // swap waits for the display's refresh.
  SDL_GL_SetSwapInterval(1);
  Log::Info("The window draws with {} on {}, by way of {}", Gl::Name(Gl::CurrentApi()), Gl::Description(), Path());
}

// The body runs before the members are destroyed, so the context goes first, then the window, and
// the video, declared first, last.
GameWindow::~GameWindow() { SDL_GL_DeleteContext(context); }

void GameWindow::SetIcon(const std::filesystem::path& file) {
  SDL_Surface* icon = IMG_Load(file.c_str());
  if (!icon) return Log::Warning("Cannot read the icon {}: {}", file.string(), SDL_GetError());
  SDL_SetWindowIcon(window.get(), icon);
  // SDL keeps its own copy of the icon, so the surface can be freed at once.
  SDL_FreeSurface(icon);
}

Vec2 GameWindow::ToScreen(Vec2 windowPoint) const {
  glm::ivec2 size;
  SDL_GetWindowSize(window.get(), &size.x, &size.y);
  // The half aims at the middle of the window's unit, and y is flipped to count from the bottom.
  // In a 400x800 window with 800x1600 pixels, (0, 0) becomes (1, 1599). Points beside the viewport
  // come out negative or beyond its size.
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

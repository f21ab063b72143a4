#include "engine/host/desktop_host.h"

#include <atomic>
#include <csignal>
#include <utility>

#include <SDL2/SDL.h>

#include "base/log.h"
#include "base/settings.h"
#include "engine/assets/asset_files.h"
#include "engine/audio/audio_device.h"
#include "engine/host/screen.h"
#include "engine/input/input.h"
#include "engine/render/font.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/frame_stages.h"

namespace rq {
namespace {

/// A frame shown later than this after the one before is a stall that the player sees, and is logged.
constexpr std::chrono::milliseconds kSlowFrame(50);

std::atomic<bool> stopRequested = false;

/// Signals only ask, so that the game always ends through its own saving.
void CatchStopSignals() {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { stopRequested = true; });
  std::signal(SIGPIPE, SIG_IGN);
}

void HandleKey(SDL_Keycode key) {
  if (key == SDLK_BACKSPACE) Input::QueueKey(Input::Key::Backspace);
  if (key == SDLK_RETURN || key == SDLK_KP_ENTER) Input::QueueKey(Input::Key::Enter);
  if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) Input::QueueKey(Input::Key::Escape);
}

/// Reads the settings, which say how to open the window, and installs the game.
bool PrepareAndAskForEs2(const Game& game, const LaunchOptions& options) {
  Application::Prepare(game, options);
  return options.gles2 || Settings::Bool("display.gles2");
}

}  // namespace

DesktopHost::DesktopHost(const Game& game, const LaunchOptions& options)
    : window(game.title, PrepareAndAskForEs2(game, options)) {
  CatchStopSignals();
  FitScreen();
  try {
    Font::Open();
    AudioDevice::Open();
    if (const auto icon = AssetFiles::Locate(Settings::Text("icon", "icon.svg"))) window.SetIcon(*icon);
    renderer.emplace(Renderer::Rasterizing::InBackground);
    FrameStages::SetEnabled(Settings::Bool("log.frameStages"));
    FrameLoop::Attach(Phase::Draw, [this] { Draw(); });
    Application::Start();
  } catch (...) {
    Application::Quit();
    throw;
  }
}

DesktopHost::~DesktopHost() { Application::Quit(); }

bool DesktopHost::Turn() {
  TakeEvents();
  if (closed || stopRequested) return false;
  if (minimized) return true;
  FitScreen();
  Application::Tick(Lap());
  return true;
}

void DesktopHost::TakeEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void DesktopHost::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      closed = true;
      return;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          return SetMinimized(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
          return SetMinimized(false);
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          return SetFocused(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        default:
          return;
      }
    case SDL_TEXTINPUT:
      return Input::QueueText(event.text.text);
    case SDL_KEYDOWN:
      return HandleKey(event.key.keysym.sym);
    default:
      return HandlePointer(event);
  }
}

void DesktopHost::HandlePointer(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID || finger) return;
      return Input::QueueMove(window.ToScreen(Vec2(event.motion.x, event.motion.y)));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || finger || event.button.button != SDL_BUTTON_LEFT) return;
      return Push(event.type == SDL_MOUSEBUTTONDOWN, window.ToScreen(Vec2(event.button.x, event.button.y)));
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return HandleFinger(event.tfinger);
    default:
      return;
  }
}

// Only the first finger down is the pointer, until it is lifted. SDL also reports each touch as a mouse, which is left
// unheard so that a tap counts once.
void DesktopHost::HandleFinger(const SDL_TouchFingerEvent& touch) {
  if (finger ? touch.fingerId != *finger : touch.type != SDL_FINGERDOWN) return;
  SDL_Window* touched = SDL_GetWindowFromID(touch.windowID);
  if (!touched) touched = SDL_GL_GetCurrentWindow();
  glm::ivec2 size{0};
  if (touched) SDL_GetWindowSize(touched, &size.x, &size.y);
  // SDL gives the spot as a share of the window; the mouse's coordinates name a pixel by its corner.
  const Vec2 point = window.ToScreen(Vec2(touch.x, touch.y) * Vec2(size) - 0.5F);
  if (touch.type == SDL_FINGERMOTION) return Input::QueueMove(point);
  if (touch.type == SDL_FINGERDOWN) finger = touch.fingerId;
  if (touch.type == SDL_FINGERUP) finger.reset();
  Push(touch.type == SDL_FINGERDOWN, point);
}

void DesktopHost::Push(bool down, Vec2 point) {
  if (!down) {
    Input::QueueRelease(point);
  } else if (Rect{Vec2(0), Screen::Size()}.Contains(point)) {
    Input::QueuePress(point);
  }
}

// A window that comes back is taken to have the focus, which a display without a window manager never gives again.
void DesktopHost::SetMinimized(bool value) {
  if (std::exchange(minimized, value) == value) return;
  if (!minimized) {
    FrameLoop::Skip(Lap());
    focused = true;
  }
  lastShown.reset();
  Application::SetPaused(PauseReason::Background, minimized || !focused);
}

// Another window in front pauses the game as the background does, sound and clock alike; it still draws.
void DesktopHost::SetFocused(bool value) {
  if (std::exchange(focused, value) == value) return;
  Application::SetPaused(PauseReason::Background, minimized || !focused);
}

void DesktopHost::FitScreen() {
  const Viewport fitting = window.GameViewport();
  if (std::exchange(viewport, fitting) == fitting) return;
  Screen::SetSize(viewport.size.x, viewport.size.y);
  Screen::refreshRate = window.RefreshRate();
}

void DesktopHost::Draw() {
  renderer->DrawFrame(viewport.origin, viewport.size);
  renderer->FillAround(window.PixelSize(), viewport.origin, viewport.size);
  FrameStages::Mark("drawing");
  window.Present();
  FrameStages::Mark("presenting");
  const auto shown = Clock::now();
  if (lastShown && shown - *lastShown > kSlowFrame) {
    Log::Info("A frame took {} ms{}", std::chrono::duration_cast<std::chrono::milliseconds>(shown - *lastShown).count(),
              FrameStages::Describe());
  }
  lastShown = shown;
}

double DesktopHost::Lap() {
  const auto now = Clock::now();
  return std::chrono::duration<double>(now - std::exchange(lastLap, now)).count();
}

}  // namespace rq

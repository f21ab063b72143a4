#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "engine/host/application.h"
#include "engine/host/game_window.h"
#include "engine/render/renderer.h"

union SDL_Event;
struct SDL_TouchFingerEvent;

namespace rq {

/// Runs a game in a window, on the real clock, with the mouse or a touch as its pointer.
class DesktopHost {
 public:
  /// Opens the window and launches the game, up to just before its first frame. Throws when it cannot.
  DesktopHost(const Game& game, const LaunchOptions& options);
  /// Quits the game properly.
  ~DesktopHost();
  DesktopHost(const DesktopHost&) = delete;
  DesktopHost& operator=(const DesktopHost&) = delete;

  /// Plays until the window is closed or the process is asked to end. In a browser the page runs each frame, and this
  /// returns only once the game has ended, never to its caller: the host lives on with the page.
  void Run();

 private:
  using Clock = std::chrono::steady_clock;

  /// Takes the events and plays a frame, unless the window is minimized. False once the game is to end.
  bool Turn();
  void TakeEvents();
  void Handle(const SDL_Event& event);
  void HandlePointer(const SDL_Event& event);
  void HandleFinger(const SDL_TouchFingerEvent& touch);
  /// A press or a release of the pointer; a press outside the game is none.
  static void Push(bool down, Vec2 point);
  void SetMinimized(bool value);
  void SetFocused(bool value);
  void FitScreen();
  void Draw();
  /// The seconds since the last call.
  double Lap();
  /// Keeps to the target frame rate where nothing else paces the frames.
  void SleepUntilNextFrame();

  GameWindow window;
  std::optional<Renderer> renderer;
  Viewport viewport;
  Clock::time_point lastLap;
  Clock::time_point frameDue;
  /// When the last frame reached the screen, unless the window has been away since.
  std::optional<Clock::time_point> lastShown;
  /// The finger that is the pointer, while it is down.
  std::optional<std::int64_t> finger;
  bool minimized = false;
  /// Until the window system says otherwise.
  bool focused = true;
  bool closed = false;
};

}  // namespace rq

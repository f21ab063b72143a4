#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/host/video.h"
#include "engine/math/vector.h"

struct SDL_Window;

namespace rq {

/// The part of a window that shows the game, in real pixels from the bottom left.
struct Viewport {
  /// As much of the window as a portrait screen between 9:21 and 3:4 can fill, centred.
  static Viewport Fitting(glm::ivec2 window);

  bool operator==(const Viewport&) const = default;

  glm::ivec2 origin{0};
  glm::ivec2 size{0};
};

/// Where a window opens, and how large, in the display's coordinates from the top left.
struct Placement {
  /// On a display taller than wide, all of the part that panels leave, as a phone's screen is filled; on another, a
  /// 9:16 window in most of that part's height, centred.
  static Placement OnDisplay(glm::ivec2 display, glm::ivec2 usableOrigin, glm::ivec2 usableSize);

  bool operator==(const Placement&) const = default;

  std::optional<glm::ivec2> origin;  ///< Centred when there is none.
  glm::ivec2 size{0};
  bool filling = false;  ///< Then the window asks to be maximised too.
};

/// A resizable portrait window whose OpenGL ES context is current for as long as it lives.
class GameWindow {
 public:
  /// Opens at a size that suits the display, with OpenGL ES 3 or, failing that or when `onlyEs2`, ES 2. Throws `Error`
  /// when there is no display or neither version.
  explicit GameWindow(const std::string& title, bool onlyEs2 = false);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  /// Takes the icon from an SVG file.
  void SetIcon(const std::filesystem::path& file);

  Viewport GameViewport() const { return Viewport::Fitting(PixelSize()); }
  /// Of what can be drawn in, in real pixels.
  glm::ivec2 PixelSize() const;
  /// The point of `Screen` under a position in the window's own coordinates.
  Vec2 ToScreen(Vec2 windowPoint) const;
  /// That of the display it is on; 60 when the display does not say.
  int RefreshRate() const;

  /// Shows what has been drawn.
  void Present();

 private:
  Video video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
  void* context = nullptr;
};

}  // namespace rq

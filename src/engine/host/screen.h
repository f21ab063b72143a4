#pragma once

#include <optional>

#include "engine/math/rect.h"

namespace rq {

/// Facts about the device, set by the host. Screen points are pixels of the game's picture, from its lower-left corner.
class Screen {
 public:
  static int Width() { return static_cast<int>(size.x); }
  static int Height() { return static_cast<int>(size.y); }
  static Vec2 Size() { return size; }
  static void SetSize(int width, int height) { size = Vec2(std::max(width, 1), std::max(height, 1)); }

  /// The part that no notch or rounded corner hides; the whole screen unless a host says otherwise.
  static Rect SafeArea() { return safeArea.value_or(Rect{Vec2(0), size}); }
  static void SetSafeArea(std::optional<Rect> area) { safeArea = area; }

  static inline int refreshRate = 60;
  /// The pull of gravity along the screen's axes, in g; zero without a sensor.
  static inline Vec3 tilt{0};

 private:
  static inline Vec2 size{540, 960};
  static inline std::optional<Rect> safeArea;
};

}  // namespace rq

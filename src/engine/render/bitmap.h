#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/rect.h"

namespace rq {

/// All of a picture, as fractions of its size.
inline constexpr Rect kWhole{Vec2(0), Vec2(1)};

/// One pixel, a byte for each channel.
struct Pixel {
  bool operator==(const Pixel&) const = default;

  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;
};

inline constexpr Pixel kWhitePixel{255, 255, 255, 255};

/// Pixels that a `DrawList` can draw. They enter the atlas whenever they are needed there.
class Bitmap {
 public:
  /// Takes rows from the top, their colours multiplied by their alpha. Throws `ArgumentError` for a wrong count.
  Bitmap(int width, int height, std::vector<Pixel> pixels);
  /// A white shape, from one byte of coverage per pixel.
  static Bitmap FromCoverage(int width, int height, std::span<const std::uint8_t> coverage);

  int Width() const { return width; }
  int Height() const { return height; }
  const std::vector<Pixel>& Pixels() const { return pixels; }
  bool IsOpaque() const { return opaque; }
  /// Whether every pixel is solid white, so that it can be drawn without looking at them.
  bool IsWhite() const { return white; }
  /// Rectangles that cover everything visible, as fractions of the size from the bottom left. They leave out the empty
  /// stretches of a large bitmap, which would cost as much to draw as the rest.
  const std::vector<Rect>& Patches() const { return patches; }

 private:
  friend class Atlas;

  /// Where the atlas last put these pixels.
  struct Placement {
    std::uint64_t page = 0;
    Vec2 bottomLeft{};
    Vec2 extent{};
  };

  bool IsCellEmpty(int left, int top) const;
  void FindPatches();

  int width;
  int height;
  std::vector<Pixel> pixels;
  bool opaque;
  bool white;
  std::vector<Rect> patches;
  mutable Placement placement;
};

}  // namespace rq

#pragma once

#include <cstdint>
#include <memory>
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

/// Pixels that a `DrawList` can draw. They move into the atlas when they are first drawn, so that they are kept once,
/// and come back when the atlas lets them go.
class Bitmap {
 public:
  /// Takes rows from the top, their colours multiplied by their alpha. Throws `ArgumentError` for a wrong count.
  Bitmap(int width, int height, std::vector<Pixel> pixels);
  /// A white shape, from one byte of coverage per pixel.
  static Bitmap FromCoverage(int width, int height, std::span<const std::uint8_t> coverage);

  int Width() const { return width; }
  int Height() const { return height; }
  /// Rows from the top; empty while an atlas holds them.
  const std::vector<Pixel>& Pixels() const { return home->pixels; }
  /// What the pixels take, wherever they are.
  size_t Bytes() const { return sizeof(Pixel) * width * height; }
  bool IsOpaque() const { return opaque; }
  /// Whether every pixel is solid white, so that it can be drawn without looking at them.
  bool IsWhite() const { return white; }
  /// Rectangles that cover everything visible, as fractions of the size from the bottom left. They leave out the empty
  /// stretches of a large bitmap, which would cost as much to draw as the rest.
  const std::vector<Rect>& Patches() const { return patches; }

 private:
  friend class Atlas;

  /// Where the pixels are. The atlas shares it, and learns from it whether the bitmap still lives when it lets a page
  /// go.
  struct Home {
    std::vector<Pixel> pixels;  ///< Empty while a page holds them.
    std::uint64_t page = 0;     ///< The atlas page that holds them, or 0.
    glm::ivec2 corner{};        ///< Of the pixels on that page.
  };

  bool IsCellEmpty(int left, int top) const;
  void FindPatches();

  int width;
  int height;
  std::shared_ptr<Home> home;
  bool opaque;
  bool white;
  std::vector<Rect> patches;
};

}  // namespace rq

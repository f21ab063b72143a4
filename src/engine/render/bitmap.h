#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/rect.h"

namespace rq {

/// All of a picture, as fractions of its size.
inline constexpr Rect kWhole{Vec2(0), Vec2(1)};

/// A stretch of a bitmap, as fractions of its size from the bottom left.
struct Patch {
  Rect area;
  bool solid;  ///< Every pixel that filtering reaches from within it is opaque.
};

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
/// and come back packed when the atlas lets them go. A bitmap made ahead of its use can be packed too: drawings have
/// long runs of one colour and rows like the one above, which packing keeps as counts.
class Bitmap {
 public:
  /// Takes rows from the top, their colours multiplied by their alpha. Throws `ArgumentError` for a wrong count.
  Bitmap(int width, int height, std::vector<Pixel> pixels);
  /// A white shape, from one byte of coverage per pixel.
  static Bitmap FromCoverage(int width, int height, std::span<const std::uint8_t> coverage);

  int Width() const { return width; }
  int Height() const { return height; }
  /// Rows from the top, unpacked; empty while an atlas holds them.
  std::vector<Pixel> Pixels() const;
  /// Packs the pixels unless an atlas holds them. Any thread may pack a bitmap that no other thread uses yet.
  void Pack();
  /// What the pixels take unpacked, wherever they are.
  size_t Bytes() const { return sizeof(Pixel) * width * height; }
  /// What the pixels take outside an atlas: as many bytes as they do, fewer when packed, none while a page holds them.
  size_t BytesHeld() const;
  bool IsOpaque() const { return opaque; }
  /// Whether every pixel is solid white, so that it can be drawn without looking at them.
  bool IsWhite() const { return white; }
  /// Rectangles that cover everything visible without overlapping. They leave out the empty stretches of a large
  /// bitmap, which would cost as much to draw as the rest, and set apart its solid ones, which need no blending.
  const std::vector<Patch>& Patches() const { return patches; }

 private:
  friend class Atlas;

  /// Where the pixels are. The atlas shares it, and learns from it whether the bitmap still lives when it lets a page
  /// go.
  struct Home {
    /// Puts the pixels that this holds, packed or not, into rows that start `stride` pixels apart.
    void CopyTo(Pixel* rows, size_t stride) const;
    /// Keeps `rows`, the pixels, packed.
    void Pack(std::span<const Pixel> rows);

    size_t width;
    size_t height;
    std::vector<Pixel> pixels;         ///< Empty while packed or while a page holds them.
    std::vector<std::uint8_t> packed;  ///< Empty unless packed.
    std::uint64_t page = 0;            ///< The atlas page that holds them, or 0.
    glm::ivec2 corner{};               ///< Of the pixels on that page.
    std::int64_t drawn = -1;           ///< The atlas's frame when it was last drawn.
  };

  enum class Cell : std::uint8_t { Empty, Mixed, Solid };

  /// What the cell at that corner holds, with the ring of pixels around it, which filtering spreads into it.
  Cell Classify(int left, int top) const;
  void FindPatches();

  int width;
  int height;
  std::shared_ptr<Home> home;
  bool opaque;
  bool white;
  std::vector<Patch> patches;
};

}  // namespace rq

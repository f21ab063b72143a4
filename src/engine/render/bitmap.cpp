#include "engine/render/bitmap.h"

#include <algorithm>

#include "base/errors.h"

namespace rq {
namespace {

constexpr int kCell = 32;
constexpr size_t kLeastPixelsToPatch = 160 * 160;

}  // namespace

Bitmap::Bitmap(int width, int height, std::vector<Pixel> rows)
    : width(width),
      height(height),
      home(std::make_shared<Home>(std::move(rows))),
      opaque(std::ranges::all_of(home->pixels, [](Pixel pixel) { return pixel.a == 255; })),
      white(std::ranges::all_of(home->pixels, [](Pixel pixel) { return pixel == kWhitePixel; })) {
  if (width < 0 || height < 0 || std::ssize(home->pixels) != std::ptrdiff_t{width} * height) {
    throw ArgumentError("A bitmap's pixels do not match its size.");
  }
  if (opaque || home->pixels.size() < kLeastPixelsToPatch) {
    patches.push_back(kWhole);
  } else {
    FindPatches();
  }
}

Bitmap Bitmap::FromCoverage(int width, int height, std::span<const std::uint8_t> coverage) {
  std::vector<Pixel> pixels;
  pixels.reserve(coverage.size());
  for (const std::uint8_t value : coverage) pixels.push_back({value, value, value, value});
  return {width, height, std::move(pixels)};
}

bool Bitmap::IsCellEmpty(int left, int top) const {
  // Filtering spreads each pixel into its neighbours, so the ring around the cell counts too.
  for (int y = std::max(top - 1, 0); y < std::min(top + kCell + 1, height); ++y) {
    for (int x = std::max(left - 1, 0); x < std::min(left + kCell + 1, width); ++x) {
      if (home->pixels[y * width + x].a != 0) return false;
    }
  }
  return true;
}

void Bitmap::FindPatches() {
  const Vec2 size(width, height);
  for (int top = 0; top < height; top += kCell) {
    const int bottom = std::min(top + kCell, height);
    for (int left = 0; left < width; left += kCell) {
      const int start = left;
      while (left < width && !IsCellEmpty(left, top)) left += kCell;
      if (left == start) continue;
      patches.push_back({Vec2(start, height - bottom) / size, Vec2(std::min(left, width), height - top) / size});
    }
  }
}

}  // namespace rq

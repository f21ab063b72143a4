/*
 * Thickens and trims glyph coverage, giving new bitmaps and leaving the source as it was. Both
 * methods read pixels through CoverageAt, which gives 0 outside the bitmap, so they may look past
 * its borders. Both move `left` and `top` along with the new edges, so that the shape stays in
 * place against the pen.
 */
#include "engine/render/glyph_bitmap.h"

#include <algorithm>
#include <cmath>

namespace rq {
namespace {

constexpr int kFull = 255;

int CoverageAt(const GlyphBitmap& bitmap, int x, int y) {
  const bool inside = x >= 0 && y >= 0 && x < bitmap.width && y < bitmap.height;
  return inside ? bitmap.coverage[y * bitmap.width + x] : 0;
}

bool IsInterior(const GlyphBitmap& bitmap, int x, int y) {
  return std::min({CoverageAt(bitmap, x, y), CoverageAt(bitmap, x - 1, y), CoverageAt(bitmap, x + 1, y),
                   CoverageAt(bitmap, x, y - 1), CoverageAt(bitmap, x, y + 1)}) == kFull;
}

/// For each pixel of a square, how far it lies inside a centred disc, in 255ths of a pixel.
std::vector<int> DiscDepths(float radius, int reach) {
  std::vector<int> depths;
  for (int y = -reach; y <= reach; ++y) {
    // Negative beyond the rim: for a radius of 1.5 the centre gives 382, one pixel away 127 and
    // two away -127.
    for (int x = -reach; x <= reach; ++x) depths.push_back(static_cast<int>((radius - std::hypot(x, y)) * kFull));
  }
  return depths;
}

}  // namespace

GlyphBitmap GlyphBitmap::Grown(float radius) const {
  if (coverage.empty() || radius <= 0) return *this;
  const int reach = static_cast<int>(std::ceil(radius));
  const int side = 2 * reach + 1;
  const auto depths = DiscDepths(radius, reach);
  GlyphBitmap grown{width + 2 * reach, height + 2 * reach, left - reach, top + reach};
  grown.coverage.resize(grown.width * grown.height);

  // A disc is stamped on every pixel of the edge. The pixel's coverage tells where in it the true edge runs.
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int covered = CoverageAt(*this, x, y);
      if (covered == 0) continue;
      // The discs of the edge reach past the shape, so a pixel inside it needs no disc, just its
      // own place filled.
      if (IsInterior(*this, x, y)) {
        grown.coverage[(y + reach) * grown.width + x + reach] = kFull;
        continue;
      }
      for (int row = 0; row < side; ++row) {
        auto* target = &grown.coverage[(y + row) * grown.width + x];
        const int* depth = &depths[row * side];
        // The lower bound is what is there already, so overlapping discs keep the larger value
        // instead of adding up. With a radius of 1.5, a pixel covered 128 gives 255 one pixel away
        // and 1 two away.
        for (int i = 0; i < side; ++i) target[i] = std::clamp<int>(depth[i] + covered, target[i], kFull);
      }
    }
  }
  return grown;
}

GlyphBitmap GlyphBitmap::Cropped() const {
  int minX = width, minY = height, maxX = -1, maxY = -1;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (CoverageAt(*this, x, y) == 0) continue;
      minX = std::min(minX, x);
      maxX = std::max(maxX, x);
      minY = std::min(minY, y);
      maxY = y;
    }
  }
  if (maxY < 0) return {};
  // Ink in columns 2 to 5 gives a width of 6, with one empty column on each side. Rows count
  // downwards but `top` upwards, so skipped rows are subtracted.
  GlyphBitmap cropped{maxX - minX + 3, maxY - minY + 3, left + minX - 1, top - minY + 1};
  for (int y = minY - 1; y <= maxY + 1; ++y) {
    for (int x = minX - 1; x <= maxX + 1; ++x) cropped.coverage.push_back(CoverageAt(*this, x, y));
  }
  return cropped;
}

}  // namespace rq

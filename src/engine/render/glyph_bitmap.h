#pragma once

#include <cstdint>
#include <vector>

namespace rq {

/// How much of each pixel a glyph covers.
struct GlyphBitmap {
  /// The same shape grown by `radius` pixels in every direction, with round corners.
  GlyphBitmap Grown(float radius) const;
  /// The same shape with just one empty pixel around it, for its edges to blend into.
  GlyphBitmap Cropped() const;

  int width = 0;
  int height = 0;
  int left = 0;                        ///< Pixels from the pen to the left edge.
  int top = 0;                         ///< Pixels from the baseline up to the top edge.
  std::vector<std::uint8_t> coverage;  ///< Row by row, from the top.
};

}  // namespace rq

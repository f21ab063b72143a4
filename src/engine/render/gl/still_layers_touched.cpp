/*
 * Tests on a coarse grid of squares whether quads may share pixels. Clear sizes the grid and has
 * to run before the rest; Mark and Overlaps both go through Squares, so a quad is marked and
 * looked up by the same widened bounds. Quads that merely share a square count as overlapping too.
 */
#include <algorithm>

#include "engine/render/gl/still_layers.h"

namespace rq {
namespace {

/// The side of a square, in pixels.
constexpr int kSide = 16;

}  // namespace

void StillLayers::Touched::Clear(glm::ivec2 viewport) {
  size = viewport;
  // Rounds up so that a partial square at the far edge gets a mark too: 1080 rows of pixels need
  // 68 squares, not 67.
  columnsAndRows = (viewport + kSide - 1) / kSide;
  marks.assign(static_cast<size_t>(columnsAndRows.x) * columnsAndRows.y, 0);
}

std::optional<glm::ivec4> StillLayers::Touched::Squares(const QuadBatch::Vertex* corners) const {
  Vec2 low = corners[0].position;
  Vec2 high = low;
  for (int corner = 1; corner < 4; ++corner) {
    low = glm::min(low, corners[corner].position);
    high = glm::max(high, corners[corner].position);
  }
  // A pixel is drawn when the shape covers its centre, so none lies a whole pixel beyond the bounds.
  low -= 1.0F;
  high += 1.0F;
  // Written as a negation so that NaN bounds count as outside, before the casts below.
  if (!(high.x >= 0 && high.y >= 0 && low.x < size.x && low.y < size.y)) return std::nullopt;
  // Clamping to the viewport keeps the indices within `marks`. Corners from 20 to 40 widen to 19
  // to 41 and give squares 1 to 2.
  const glm::ivec2 first = glm::ivec2(glm::max(low, Vec2(0))) / kSide;
  const glm::ivec2 last = glm::ivec2(glm::min(high, Vec2(size - 1))) / kSide;
  return glm::ivec4(first, last);
}

bool StillLayers::Touched::Overlaps(const QuadBatch::Vertex* corners) const {
  const auto squares = Squares(corners);
  if (!squares) return false;
  for (int row = squares->y; row <= squares->w; ++row) {
    for (int column = squares->x; column <= squares->z; ++column) {
      if (marks[static_cast<size_t>(row) * columnsAndRows.x + column] != 0) return true;
    }
  }
  return false;
}

void StillLayers::Touched::Mark(const QuadBatch::Vertex* corners) {
  const auto squares = Squares(corners);
  if (!squares) return;
  for (int row = squares->y; row <= squares->w; ++row) {
    std::fill_n(marks.begin() + static_cast<std::ptrdiff_t>(row) * columnsAndRows.x + squares->x,
                squares->z - squares->x + 1, 1);
  }
}

}  // namespace rq

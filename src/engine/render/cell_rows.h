#pragma once

#include <span>
#include <vector>

#include "engine/math/vector.h"

namespace rq {

class Bitmap;

/// A bitmap's patches cut into rows, as convex shapes that meet corner to corner. Patches of different heights meet
/// where one's corner lies along another's side, and turned, those sides no longer line up to the last bit: pixels
/// fall between them. The shapes of the rows take the corners of the rows beside them, so that every side they share
/// has the same two ends on both sides.
class CellRows {
 public:
  struct Shape {
    size_t first;  ///< Of its corners.
    size_t count;
    bool solid;  ///< As the patch that it comes from.
    /// Some of its corners lie along its sides. Cut up, it would fan from a new corner, maybe along such a side, and
    /// leave pixels out there: it is cut triangle by triangle.
    bool split;
  };

  /// Cuts the bitmap's patches; what an earlier cut gave is forgotten, and its memory kept for the next.
  void Cut(const Bitmap& bitmap);

  const std::vector<Shape>& Shapes() const { return shapes; }
  /// In order around it, as fractions of the bitmap from its bottom left; the first is the corner that it fans from.
  std::span<const Vec2> Corners(const Shape& shape) const {
    return std::span(corners).subspan(shape.first, shape.count);
  }

 private:
  /// In pixels from the bitmap's bottom left.
  struct Piece {
    int top;
    int bottom;
    int left;
    int right;
    bool solid;
  };

  /// The ends of the pieces of the row `[begin, end)` that lie strictly between `left` and `right`, from the left.
  void EndsWithin(size_t begin, size_t end, int left, int right);
  void AddPiece(const Piece& piece, size_t below, size_t belowEnd, size_t above, size_t aboveEnd);
  /// Adds the triangles from `origin` to each side along `fan`, in shapes of at most as many corners as a polygon
  /// takes.
  void AddFan(glm::ivec2 origin, std::span<const glm::ivec2> fan, bool solid, bool split);

  glm::ivec2 size{};
  std::vector<int> lines;
  std::vector<Piece> pieces;
  std::vector<int> ends;
  std::vector<glm::ivec2> chain;
  std::vector<Shape> shapes;
  std::vector<Vec2> corners;
};

}  // namespace rq

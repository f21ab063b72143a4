#pragma once

#include <array>

#include "engine/math/rect.h"

namespace rq {

/// A convex shape on its way to the screen. Clipping and masking cut these up, so neither needs a draw call.
struct Polygon {
  static constexpr int kMostCorners = 16;

  struct Corner {
    Vec2 position;  ///< In pixels of the viewport.
    Vec2 uv;        ///< As fractions of the bitmap, from its bottom left.
    Vec4 color;
  };

  /// The part in which `depth`, a linear function of a corner, is positive.
  template <class Depth>
  Polygon Cut(Depth depth) const {
    Polygon kept;
    for (int i = 0; i < count; ++i) {
      const Corner& from = corners[i];
      const Corner& to = corners[(i + 1) % count];
      const float fromDepth = depth(from);
      const float toDepth = depth(to);
      if (fromDepth > 0) kept.Add(from);
      if ((fromDepth > 0) == (toDepth > 0)) continue;
      const float t = fromDepth / (fromDepth - toDepth);
      kept.Add(
          {glm::mix(from.position, to.position, t), glm::mix(from.uv, to.uv, t), glm::mix(from.color, to.color, t)});
    }
    return kept;
  }

  /// The part in which `coordinates`, a linear function of a corner, lie within `limits`. The pieces that are cut
  /// off go to `outside`.
  template <class Coordinates, class Outside>
  Polygon Within(Coordinates coordinates, const Rect& limits, Outside outside) const {
    Polygon rest = *this;
    for (int side = 0; side < 4; ++side) {
      const int axis = side / 2;
      const auto depth = [&](const Corner& corner) {
        return side % 2 == 0 ? coordinates(corner)[axis] - limits.min[axis]
                             : limits.max[axis] - coordinates(corner)[axis];
      };
      const Polygon beyond = rest.Cut([&](const Corner& corner) { return -depth(corner); });
      if (beyond.IsEmpty()) continue;
      outside(beyond);
      rest = rest.Cut(depth);
    }
    return rest;
  }

  template <class Coordinates>
  Polygon Within(Coordinates coordinates, const Rect& limits) const {
    return Within(coordinates, limits, [](const Polygon&) {});
  }

  /// The least and the greatest value that a member takes at any corner.
  Rect Range(Vec2 Corner::* member) const {
    Rect range{corners[0].*member, corners[0].*member};
    for (int i = 1; i < count; ++i) {
      range = {glm::min(range.min, corners[i].*member), glm::max(range.max, corners[i].*member)};
    }
    return range;
  }

  bool IsEmpty() const { return count < 3; }

  void Add(const Corner& corner) {
    if (count < kMostCorners) corners[count++] = corner;
  }

  int count = 0;
  std::array<Corner, kMostCorners> corners;
};

}  // namespace rq

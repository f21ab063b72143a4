#pragma once

#include "engine/math/vector.h"

namespace rq {

/// An upright rectangle between its lower-left and upper-right corners.
struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0F, center + size / 2.0F}; }

  Vec2 Size() const { return max - min; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  Vec2 Center() const { return (min + max) / 2.0F; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }

  /// The point at `share` of the way from `min` to `max` on each axis.
  Vec2 At(Vec2 share) const { return min + Size() * share; }

  /// Edges count as inside.
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }

  /// What the two share; empty when they do not meet.
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace rq

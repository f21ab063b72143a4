#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/rect.h"

namespace rq {

/// A convex outline grown by `radius`: a circle when it has one point.
struct Convex {
  static constexpr int kMaxPoints = 8;

  static Convex Circle(Vec2 center, float radius);
  /// `degrees` turns the box about its centre, anticlockwise.
  static Convex Box(Vec2 center, Vec2 size, float degrees = 0);

  std::span<Vec2> Points() { return std::span(points).first(count); }
  std::span<const Vec2> Points() const { return std::span(points).first(count); }

  std::array<Vec2, kMaxPoints> points{};
  int count = 0;
  float radius = 0;
};

/// An area of the plane, as convex pieces.
using Shape = std::span<const Convex>;

/// Where a moving shape first meets a still one.
struct Impact {
  float fraction = 0;  ///< Of the travel.
  Vec2 point{};        ///< On the still shape.
  Vec2 normal{};       ///< Out of the still shape.
};

/// The smallest upright rectangle around a shape.
Rect BoundsOf(Shape shape);

/// The shortest distance between two shapes: 0 when they touch or overlap, infinite when one is empty.
float GapBetween(Shape a, Shape b);

/// Slides `moving` in a straight line from `from` to `to`, both offsets from where it is. Shapes that overlap from the
/// start meet at fraction 0, with a normal against the travel.
std::optional<Impact> Sweep(Shape moving, Vec2 from, Vec2 to, Shape still);

/// Cuts an outline that does not cross itself into convex pieces. It may run either way round.
std::vector<Convex> SplitOutline(std::span<const Vec2> outline);

}  // namespace rq

/*
 * Converts between the engine's vectors and Box2D's. A piece is copied at full capacity, so only
 * its first `count` points have meaning.
 */
#pragma once

#include <array>

#include <box2d/b2_math.h>

#include "engine/physics/shape.h"

namespace rq {

inline b2Vec2 ToBox2D(Vec2 point) { return {point.x, point.y}; }
inline Vec2 FromBox2D(b2Vec2 point) { return {point.x, point.y}; }

inline std::array<b2Vec2, Convex::kMaxPoints> ToBox2D(const Convex& piece) {
  std::array<b2Vec2, Convex::kMaxPoints> points;
  for (int i = 0; i < Convex::kMaxPoints; ++i) points[i] = ToBox2D(piece.points[i]);
  return points;
}

}  // namespace rq

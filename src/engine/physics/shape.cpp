/*
 * Measures the gap between shapes and finds where a moving one first meets a still one, by running
 * Box2D's distance routine on pairs of convex pieces and keeping the least result. Outlines are
 * first cut into such pieces, by clipping triangles off until the rest is convex and small enough.
 * A gap within the tolerance becomes exactly 0, and the sweep's test for contact relies on that.
 */
#include "engine/physics/shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <box2d/b2_distance.h>

#include "engine/physics/box2d_types.h"

namespace rq {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
/// Shapes closer than this touch.
constexpr float kTolerance = 1e-4F;

struct Approach {
  float gap;
  Vec2 point;   ///< The point of `b` nearest to `a`.
  Vec2 normal;  ///< From there towards `a`; zero when the outlines themselves meet.
};

/// How near `a`, moved by `offset`, is to `b`.
Approach Measure(const Convex& a, Vec2 offset, const Convex& b) {
  // The proxies keep pointers to these points, so both arrays must live until `b2Distance` has
  // returned.
  const auto pointsA = ToBox2D(a);
  const auto pointsB = ToBox2D(b);
  b2DistanceInput input;
  input.proxyA.Set(pointsA.data(), a.count, 0);
  input.proxyB.Set(pointsB.data(), b.count, 0);
  input.transformA.Set(ToBox2D(offset), 0);
  input.transformB.SetIdentity();
  // Box2D measures between the bare outlines and the radii come off below: circles of radius 1 and
  // 2 with centres 5 apart have a distance of 5 and a gap of 2.
  input.useRadii = false;
  b2SimplexCache cache{};
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);

  // Outlines that meet give no direction, and dividing by their distance could divide by zero.
  const Vec2 normal =
      output.distance > kTolerance ? FromBox2D(output.pointA - output.pointB) / output.distance : Vec2(0);
  const float gap = output.distance - a.radius - b.radius;
  return {gap > kTolerance ? gap : 0, FromBox2D(output.pointB) + normal * b.radius, normal};
}

/// Advances by as much as is surely free until the pieces touch or stop closing in.
std::optional<Impact> SweepPiece(const Convex& moving, Vec2 from, Vec2 travel, const Convex& still) {
  constexpr int kMaxAdvances = 32;
  // This normal is what an overlap at the very start returns, since no advance has then replaced
  // it.
  Impact impact{.normal = -Normalized(travel)};
  for (int advance = 0; advance < kMaxAdvances && impact.fraction <= 1; ++advance) {
    const Approach approach = Measure(moving, from + travel * impact.fraction, still);
    impact.point = approach.point;
    if (approach.gap == 0) return impact;
    // How much of the gap the whole travel would close along the normal. A circle of radius 1 at x
    // = 0, travelling 10 towards a wall at x = 6, has a gap of 5 and closes 10, so it advances to
    // fraction 0.5 and touches there.
    const float closing = -glm::dot(travel, approach.normal);
    // Moving away, sliding along or standing still never closes the gap, and dividing by 0 is
    // avoided.
    if (closing <= 0) break;
    // Kept from before the touch, because at the touch itself the measured normal may be zero.
    impact.normal = approach.normal;
    impact.fraction += approach.gap / closing;
  }
  return std::nullopt;
}

/// Positive when the way from `a` over `b` to `c` turns left.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Takes at most `kMaxPoints` points, as the copy doesn't check the room in the array.
Convex PieceOf(std::span<const Vec2> points) {
  Convex piece{.count = static_cast<int>(points.size())};
  std::ranges::copy(points, piece.points.begin());
  return piece;
}

std::array<Vec2, 3> CornerAt(const std::vector<Vec2>& ring, size_t index) {
  // Adding the size first keeps index 0 from going below zero: in a ring of 5 its neighbours are 4
  // and 1.
  return {ring[(index + ring.size() - 1) % ring.size()], ring[index], ring[(index + 1) % ring.size()]};
}

bool IsConvex(const std::vector<Vec2>& ring) {
  for (size_t i = 0; i < ring.size(); ++i) {
    const auto [a, b, c] = CornerAt(ring, i);
    if (Turn(a, b, c) < 0) return false;
  }
  return true;
}

/// Whether the corner's triangle lies wholly inside the anticlockwise ring.
bool IsEar(const std::vector<Vec2>& ring, size_t index) {
  const auto [a, b, c] = CornerAt(ring, index);
  // Points equal to a corner are passed over, but one on an edge counts as inside and rules the
  // ear out.
  return Turn(a, b, c) >= 0 && std::ranges::none_of(ring, [&](Vec2 p) {
           return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
         });
}

}  // namespace

Convex Convex::Circle(Vec2 center, float radius) { return {.points = {center}, .count = 1, .radius = radius}; }

Convex Convex::Box(Vec2 center, Vec2 size, float degrees) {
  const Vec2 right = DirectionOf(degrees);
  const Vec2 x = right * size.x / 2.0F;
  const Vec2 y = Vec2(-right.y, right.x) * size.y / 2.0F;
  // The corners run anticlockwise, from the lower left of the unturned box.
  return {.points = {center - x - y, center + x - y, center + x + y, center - x + y}, .count = 4};
}

Rect BoundsOf(Shape shape) {
  // Without points the bounds stay inside out, so they meet no other rectangle.
  Rect bounds{Vec2(kInfinity), Vec2(-kInfinity)};
  for (const Convex& piece : shape) {
    for (const Vec2 point : piece.Points()) {
      bounds = {glm::min(bounds.min, point - piece.radius), glm::max(bounds.max, point + piece.radius)};
    }
  }
  return bounds;
}

float GapBetween(Shape a, Shape b) {
  float gap = kInfinity;
  for (const Convex& pieceA : a) {
    for (const Convex& pieceB : b) gap = std::min(gap, Measure(pieceA, Vec2(0), pieceB).gap);
  }
  return gap;
}

std::optional<Impact> Sweep(Shape moving, Vec2 from, Vec2 to, Shape still) {
  std::optional<Impact> first;
  for (const Convex& movingPiece : moving) {
    for (const Convex& stillPiece : still) {
      const auto impact = SweepPiece(movingPiece, from, to - from, stillPiece);
      if (impact && (!first || impact->fraction < first->fraction)) first = impact;
    }
  }
  return first;
}

std::vector<Convex> SplitOutline(std::span<const Vec2> outline) {
  std::vector<Vec2> ring(outline.begin(), outline.end());
  float area = 0;
  // Adds up twice the signed area as a fan from the first point. It is negative for a clockwise
  // ring, which must be reversed because the ear and convexity tests expect left turns.
  for (size_t i = 2; i < ring.size(); ++i) area += Turn(ring[0], ring[i - 1], ring[i]);
  if (area < 0) std::ranges::reverse(ring);

  std::vector<Convex> pieces;
  // Each round removes one point, so the loop ends. A convex ring of 10 loses two triangles to get
  // down to 8, and an L of six corners becomes two triangles and a piece of four.
  while (ring.size() > Convex::kMaxPoints || (ring.size() > 3 && !IsConvex(ring))) {
    // If no corner passes as an ear, the search stops at the last one and cuts there.
    size_t ear = 0;
    while (ear + 1 < ring.size() && !IsEar(ring, ear)) ++ear;
    pieces.push_back(PieceOf(CornerAt(ring, ear)));
    // Only the tip goes; its two neighbours stay and are joined by the cut.
    ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(ear));
  }
  if (!ring.empty()) pieces.push_back(PieceOf(ring));
  return pieces;
}

}  // namespace rq

/*
 * Answers overlap and cast queries by walking the list of enabled colliders afresh on each call,
 * so nothing is cached between calls. The overlap queries turn their area into one convex piece
 * and share a filter that sorts by depth, while the cast keeps just the nearest hit.
 */
#include "engine/physics/physics_2d.h"

#include <algorithm>

namespace rq::Physics2D {
namespace {

float Depth(Ref<Collider2D> collider) { return collider->GetTransform().Position().z; }

std::vector<Ref<Collider2D>> Overlapping(const Convex& area, LayerMask layers) {
  std::vector<Ref<Collider2D>> found;
  for (Collider2D* collider : Collider2D::Enabled()) {
    if (layers.Contains(collider->Object().layer) && GapBetween({&area, 1}, collider->WorldShape()) == 0) {
      // Inserting after equal depths keeps ties in the order of enabling: with depths 1 and 3
      // already found, another 1 goes between them.
      found.emplace(std::ranges::upper_bound(found, Depth(collider), {}, Depth), collider);
    }
  }
  return found;
}

}  // namespace

std::vector<Ref<Collider2D>> OverlapCircleAll(Vec2 center, float radius, LayerMask layers) {
  return Overlapping(Convex::Circle(center, radius), layers);
}

Ref<Collider2D> OverlapCircle(Vec2 center, float radius, LayerMask layers) {
  const auto all = OverlapCircleAll(center, radius, layers);
  return all.empty() ? nullptr : all.front();
}

std::vector<Ref<Collider2D>> OverlapBoxAll(Vec2 center, Vec2 size, float degrees, LayerMask layers) {
  return Overlapping(Convex::Box(center, size, degrees), layers);
}

std::optional<CastHit> CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask layers) {
  const Convex circle = Convex::Circle(origin, radius);
  const Vec2 travel = Normalized(direction) * distance;
  std::optional<CastHit> hit;
  for (Collider2D* collider : Collider2D::Enabled()) {
    if (!layers.Contains(collider->Object().layer)) continue;
    const auto impact = Sweep({&circle, 1}, Vec2(0), travel, collider->WorldShape());
    // On equal distances the hit found first stays, so the collider enabled earlier wins.
    if (!impact || (hit && hit->distance <= distance * impact->fraction)) continue;
    hit = {collider, impact->point, impact->normal, origin + travel * impact->fraction, distance * impact->fraction};
  }
  return hit;
}

}  // namespace rq::Physics2D

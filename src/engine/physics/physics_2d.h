#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider_2d.h"

namespace rq {

/// What a cast met first.
struct CastHit {
  Ref<Collider2D> collider;
  Vec2 point{0};     ///< On the collider.
  Vec2 normal{0};    ///< Out of the collider.
  Vec2 centroid{0};  ///< Where the circle's centre was then.
  float distance = 0;
};

}  // namespace rq

/// Questions about the enabled colliders, triggers included, as they stand at this moment. Lists run from the lowest z
/// (the nearest to the camera) to the highest, and otherwise in the order in which the colliders were enabled.
namespace rq::Physics2D {

std::vector<Ref<Collider2D>> OverlapCircleAll(Vec2 center, float radius, LayerMask layers = LayerMask::All());
/// The first of `OverlapCircleAll`, if any.
Ref<Collider2D> OverlapCircle(Vec2 center, float radius, LayerMask layers = LayerMask::All());
std::vector<Ref<Collider2D>> OverlapBoxAll(Vec2 center, Vec2 size, float degrees, LayerMask layers = LayerMask::All());

/// Slides a circle at most `distance` along `direction`, whose length does not matter.
std::optional<CastHit> CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                  LayerMask layers = LayerMask::All());

}  // namespace rq::Physics2D

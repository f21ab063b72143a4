#pragma once

#include "ui/extensions/physics_2d_extra.h"

/// What the player's finger touches in the kitchen.
namespace rq::RovatFeeding::Reach {

inline constexpr float kFingerRadius = 0.1F;

/// The nearest `T` whose collider a finger at that point touches.
template <class T>
Ref<T> At(Vec2 worldPos) {
  return Physics2DExtra::OverlapCircleAll_Component<T>(worldPos, kFingerRadius);
}

}  // namespace rq::RovatFeeding::Reach

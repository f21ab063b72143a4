#pragma once

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "ui/extensions/physics_2d_extra.h"
#include "ui/extensions/pointer_over_ui_checker.h"

/// What the player's finger touches in the kitchen.
namespace rq::RovatFeeding::Reach {

inline constexpr float kFingerRadius = 0.1F;

/// The pointer's place in the world.
inline Vec2 Pointer() { return Camera::Main()->ScreenToWorld(Input::PointerPosition()); }

/// Whether a press began in this frame that no UI has taken.
inline bool IsPressed() { return Input::PointerDown() && !PointerOverUIChecker::IsOverUI(); }

/// The nearest `T` whose collider a finger at that point touches.
template <class T>
Ref<T> At(Vec2 worldPos) {
  return Physics2DExtra::OverlapCircleAll_Component<T>(worldPos, kFingerRadius);
}

}  // namespace rq::RovatFeeding::Reach

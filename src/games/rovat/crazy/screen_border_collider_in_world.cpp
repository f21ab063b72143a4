/*
 * Keeps four walls half a unit beyond the camera's view and moves them when the size of that view
 * changes.
 */
#include "games/rovat/crazy/screen_border_collider_in_world.h"

#include <utility>

#include "engine/render/camera.h"
#include "ui/screen/screen_in_world.h"

namespace rq::RovatCrazy {

void ScreenBorderColliderInWorld::Describe(Fields& fields) {
  fields("wallLeft", wallLeft);
  fields("wallRight", wallRight);
  fields("wallTop", wallTop);
  fields("wallBottom", wallBottom);
}

void ScreenBorderColliderInWorld::Update() {
  constexpr float kOutside = 0.5F;
  // The camera knows the window's shape as it is now, which `ScreenInWorld` does not.
  const Vec2 size = Camera::Main()->ViewSize();
  // Only a change of size moves the walls. The stored size starts at zero, so the first real size
  // places them.
  if (std::exchange(enclosedSize, size) == size) return;
  const Rect screen = Rect::Around(ScreenInWorld::Instance()->Center(), size);
  // For a view that spans -5 to 5 across, the side walls stand at -5.5 and 5.5.
  wallLeft->transform.SetPosition(Vec3(screen.min.x - kOutside, 0, 0));
  wallRight->transform.SetPosition(Vec3(screen.max.x + kOutside, 0, 0));
  wallTop->transform.SetPosition(Vec3(0, screen.max.y + kOutside, 0));
  wallBottom->transform.SetPosition(Vec3(0, screen.min.y - kOutside, 0));
}

}  // namespace rq::RovatCrazy

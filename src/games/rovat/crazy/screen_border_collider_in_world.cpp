#include "games/rovat/crazy/screen_border_collider_in_world.h"

#include "ui/screen/screen_in_world.h"

namespace rq::RovatCrazy {

void ScreenBorderColliderInWorld::Describe(Fields& fields) {
  fields("wallLeft", wallLeft);
  fields("wallRight", wallRight);
  fields("wallTop", wallTop);
  fields("wallBottom", wallBottom);
}

void ScreenBorderColliderInWorld::Start() {
  constexpr float kOutside = 0.5F;
  const Rect screen = ScreenInWorld::Instance()->ScreenRect();
  wallLeft->transform.SetPosition(Vec3(screen.min.x - kOutside, 0, 0));
  wallRight->transform.SetPosition(Vec3(screen.max.x + kOutside, 0, 0));
  wallTop->transform.SetPosition(Vec3(0, screen.max.y + kOutside, 0));
  wallBottom->transform.SetPosition(Vec3(0, screen.min.y - kOutside, 0));
}

}  // namespace rq::RovatCrazy

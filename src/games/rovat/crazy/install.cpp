/*
 * Enters the slingshot game's component classes and its level table in the type registry, each
 * under a string name.
 */
#include "games/rovat/crazy/install.h"

#include "engine/assets/types.h"
#include "games/rovat/crazy/bullet.h"
#include "games/rovat/crazy/gun.h"
#include "games/rovat/crazy/rovat_crazy_character.h"
#include "games/rovat/crazy/rovat_crazy_level_table.h"
#include "games/rovat/crazy/rovat_crazy_mode.h"
#include "games/rovat/crazy/screen_border_collider_in_world.h"
#include "games/rovat/crazy/slingshot_visual.h"

namespace rq {

void InstallRovatCrazy() {
  using namespace RovatCrazy;
  // The names are plain strings, so renaming a class does not change the name it is registered
  // under. Whatever refers to a type by that name depends on the string staying as it is.
  Types::Register<Bullet>("Bullet");
  Types::Register<Gun>("Gun");
  Types::Register<MoveWithListPoint>("MoveWithListPoint");
  Types::Register<RovatCrazyCharacter>("RovatCrazyCharacter");
  Types::Register<RovatCrazyLevelTable>("RovatCrazyLevelTable");
  Types::Register<RovatCrazyMode>("RovatCrazyMode");
  Types::Register<ScreenBorderColliderInWorld>("ScreenBorderColliderInWorld");
  Types::Register<SlingshotVisual>("SlingshotVisual");
}

}  // namespace rq

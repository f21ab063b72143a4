/*
 * Enters the feeding mode's classes in the engine's type registry under string names. It is a flat
 * run of registrations that keeps no state of its own.
 */
#include "games/rovat/feeding/install.h"

#include "engine/assets/types.h"
#include "games/rovat/feeding/dish.h"
#include "games/rovat/feeding/dish_manager.h"
#include "games/rovat/feeding/food_blender.h"
#include "games/rovat/feeding/food_factory.h"
#include "games/rovat/feeding/food_picker.h"
#include "games/rovat/feeding/mission_item_manager.h"
#include "games/rovat/feeding/popup_shop.h"
#include "games/rovat/feeding/rovat_feeding_character.h"
#include "games/rovat/feeding/rovat_feeding_mode.h"
#include "games/rovat/feeding/rovat_food_table.h"
#include "games/rovat/feeding/rovat_mission_item_table.h"
#include "games/rovat/feeding/shop_row.h"

namespace rq {

void InstallRovatFeeding() {
  using namespace RovatFeeding;
  // Each name is a literal apart from the class identifier: renaming a class here does not rename
  // the type in the registry, and changing the string does.
  Types::Register<RovatFeedingMode>("RovatFeedingMode");
  Types::Register<RovatFeedingCharacter>("RovatFeedingCharacter");
  Types::Register<RovatFoodTable>("RovatFoodTable");
  Types::Register<Food>("Food");
  Types::Register<FoodFactory>("FoodFactory");
  Types::Register<FoodPicker>("FoodPicker");
  Types::Register<FoodBlender>("FoodBlender");
  Types::Register<Dish>("Dish");
  Types::Register<DishManager>("DishManager");
  Types::Register<MissionItem>("MissionItem");
  Types::Register<MissionItemManager>("MissionItemManager");
  Types::Register<RovatMissionItemTable>("RovatMissionItemTable");
  Types::Register<RovatMissionItemUI_InShop>("RovatMissionItemUI_InShop");
  // The window lives in `rq::UI`, outside the namespace opened above, hence the qualified type;
  // its registered name carries no namespace.
  Types::Register<rq::UI::PopupShopRovatMissionItem>("PopupShopRovatMissionItem");
}

}  // namespace rq

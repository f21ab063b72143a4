/*
 * Turns a requested food id into a laid table. The request's row gives the needed ids, random
 * plain foods fill the other dishes, and the shuffled list is served one id to a dish. The needed
 * ids also stay in `listFoodRovatNeed`, which the tutorial reads and shortens, so the table has to
 * be laid before its tutorial starts. Bagging comes after laying, because serving a dish takes its
 * food out of the bag.
 */
#include "games/rovat/feeding/dish_manager.h"

#include "base/random.h"
#include "games/rovat/feeding/dish.h"
#include "games/rovat/feeding/food.h"
#include "games/rovat/feeding/food_blender.h"
#include "games/rovat/feeding/mission_item.h"
#include "games/rovat/feeding/rovat_feeding_character.h"
#include "games/rovat/feeding/rovat_feeding_mode.h"
#include "games/rovat/feeding/rovat_food_table.h"
#include "ui/extensions/list_extension.h"

namespace rq::RovatFeeding {
namespace {

constexpr int kDecoyBagPercent = 50;

}  // namespace

void DishManager::Describe(Fields& fields) {
  fields("listDish", listDish);
  fields("rovatCharacter", rovatCharacter);
  fields("rovatFeedingMode", rovatFeedingMode);
  fields("foodBlender", foodBlender);
  fields("handTutorial", handTutorial);
  fields("handClickBlender", handClickBlender);
  fields("handClickShop", handClickShop);
  fields("handTutorialItem", handTutorialItem);
  fields("scissorItem", scissorItem);
  fields("flashLightItem", flashLightItem);
  fields("candyItem", candyItem);
}

void DishManager::SpawnAllFoodWithFoodRequired(const std::string& foodIdRequired) {
  auto ids = CompleteListFoodIdNeedSpawn(foodIdRequired);
  if (!ids) return;
  ListExtension::RandomIndex(*ids);
  for (size_t i = 0; i < ids->size(); ++i) listDish[i]->SpawnFood((*ids)[i]);
}

std::optional<FoodIds> DishManager::CompleteListFoodIdNeedSpawn(const std::string& foodIdRequired) {
  const RovatFoodRow& row = RovatFoodTable::RequireRow(foodIdRequired);
  if (!row.IsMix() && row.foodType != RovatFoodType::Primitive) {
    Log::Error("Not code for foodType: {}", EnumName(row.foodType));
    return std::nullopt;
  }
  listFoodRovatNeed = row.ListNeeded();
  if (listDish.size() < listFoodRovatNeed.size()) {
    Log::Error("Not enough dish to spawn food");
    return std::nullopt;
  }
  // With five dishes and two needed ids, three fillers are drawn. Each joins `ids` before the next
  // draw, which gets the list so as to leave out what is already there.
  FoodIds ids = listFoodRovatNeed;
  while (ids.size() < listDish.size()) ids.push_back(RovatFoodTable::DrawFoodId(RovatFoodType::Primitive, ids));
  return ids;
}

Ref<Dish> DishManager::GetFirstDishEmpty() const {
  for (const Ref<Dish> dish : listDish) {
    if (dish->IsEmpty()) return dish;
  }
  return nullptr;
}

Ref<Dish> DishManager::FirstDishWith(const std::function<bool(const Food&)>& test) const {
  for (const Ref<Dish> dish : listDish) {
    if (!dish->IsEmpty() && test(*dish->CurrentFood())) return dish;
  }
  return nullptr;
}

void DishManager::PackageRandomFood(const std::string& foodIdRequired) {
  // Dishes are searched in order, so it is the shuffle at laying that varies which place gets the
  // bag. Nothing is bagged when no dish matches.
  const auto bagFirst = [&](bool required) {
    const Ref<Dish> dish =
        FirstDishWith([&](const Food& food) { return (food.FoodId() == foodIdRequired) == required; });
    if (dish) dish->CurrentFood()->SetPackagedValue(true);
  };
  bagFirst(true);
  if (Random::Range(0, 100) < kDecoyBagPercent) bagFirst(false);
}

}  // namespace rq::RovatFeeding

/*
 * Makes foods by copying one template and, if asked, giving the copy its id and place; the first
 * factory to wake claims the shared instance.
 */
#include "games/rovat/feeding/food_factory.h"

#include "engine/scene/instantiate.h"

namespace rq::RovatFeeding {

void FoodFactory::Awake() {
  if (!instance) instance = this;
}

Ref<Food> FoodFactory::SpawnFood() const { return Instantiate(foodTemplate); }

Ref<Food> FoodFactory::SpawnFood(const std::string& foodId, Vec3 position) const {
  const Ref<Food> food = SpawnFood();
  food->SetFoodId(foodId);
  food->GetTransform().SetPosition(position);
  return food;
}

}  // namespace rq::RovatFeeding

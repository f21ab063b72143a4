/*
 * Keeps at most one food on a dish, with `currentFood` as the record of it: serving reuses the
 * food object that is there, holding another destroys the old one, and releasing only lets go.
 */
#include "games/rovat/feeding/dish.h"

#include <utility>

#include "games/rovat/feeding/food_factory.h"

namespace rq::RovatFeeding {

void Dish::Describe(Fields& fields) {
  Pulsing::Describe(fields);
  fields("foodContainer", foodContainer);
  fields("currentFood", currentFood);
}

Ref<Food> Dish::SpawnFood(const std::string& foodId) {
  if (foodId.empty()) {
    DestroyCurrentFood();
    return nullptr;
  }
  if (IsEmpty()) HoldFood(FoodFactory::Instance()->SpawnFood(), true);
  currentFood->SetFoodId(foodId);
  // A reused food may still be in a bag from before.
  currentFood->SetPackagedValue(false);
  return currentFood;
}

void Dish::DestroyCurrentFood() {
  if (const Ref<Food> food = std::exchange(currentFood, nullptr)) food->DestroySelf();
}

void Dish::ResetFoodTransform() {
  if (IsEmpty()) return;
  Transform& transform = currentFood->GetTransform();
  transform.SetLocalPosition(Vec3(0));
  transform.SetLocalEuler(Vec3(0));
  transform.SetLocalScale(Vec3(1));
}

void Dish::HoldFood(Ref<Food> food, bool alsoResetFoodTransform) {
  // The old food is destroyed first, so `food` must not be the one this dish already holds.
  DestroyCurrentFood();
  food->SetParent(foodContainer);
  currentFood = food;
  if (alsoResetFoodTransform) ResetFoodTransform();
}

Ref<Food> Dish::ReleaseFood() {
  const Ref<Food> food = std::exchange(currentFood, nullptr);
  if (food) food->SetParent(nullptr);
  return food;
}

}  // namespace rq::RovatFeeding

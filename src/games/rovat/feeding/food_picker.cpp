/*
 * Turns one touch into a drag: the press picks a food and lifts it, the moves carry it, and the
 * release reports it. The picked food ties these steps together; after a press on nothing it stays
 * null and the later steps do nothing.
 */
#include "games/rovat/feeding/food_picker.h"

#include "games/rovat/feeding/dish.h"
#include "games/rovat/feeding/food.h"
#include "games/rovat/feeding/reach.h"

namespace rq::RovatFeeding {
namespace {

constexpr float kLiftedScale = 1.2F;

}  // namespace

Ref<Food> FoodPicker::FindFoodAtPos(Vec2 worldPos) { return Reach::At<Food>(worldPos); }

void FoodPicker::OnTouchDown() {
  if (foodPicking) return;
  const Vec2 pointer = GetCurrentWorldPosition();
  foodPicking = FindFoodAtPos(pointer);
  if (!foodPicking) return;
  // Keeps the grip where the finger landed: with the food at x 3 and the finger at 2.9, a move to
  // 5 puts the food at 5.1.
  offsetWorldTouchPosWithFoodPos = Vec2(foodPicking->GetTransform().Position()) - pointer;
  foodPicking->GetTransform().SetLocalScale(Vec3(kLiftedScale));
  Norvo::AudioSystem::AudioAssetExtension::PlayIfSet(pickSfx);
}

void FoodPicker::OnTouchStay() {
  if (!foodPicking) return;
  foodPicking->GetTransform().SetPosition(GetCurrentWorldPosition() + Vec3(offsetWorldTouchPosWithFoodPos, 0));
}

void FoodPicker::OnTouchUp() {
  // Listeners run while the food is still held, because `RestoreFoodPickingTransform` does nothing
  // once it is cleared.
  if (foodPicking) onTouchUpWithFoodPicking.Invoke(foodPicking);
  foodPicking = nullptr;
}

void FoodPicker::RestoreFoodPickingTransform() {
  if (!foodPicking) return;
  if (const Ref<Dish> dish = foodPicking->Object().GetComponentInParent<Dish>()) dish->ResetFoodTransform();
  Norvo::AudioSystem::AudioAssetExtension::PlayIfSet(pickSfx);
}

}  // namespace rq::RovatFeeding

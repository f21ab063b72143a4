/*
 * Runs the hands that teach a request, as one timeline held in `crTutorial`. After a wait the
 * mission type picks a lesson, and `ShowMove` repeats its gesture while the mode's
 * `tutorialActive` holds. Events from play move it on: `RemoveFoodID` strikes off an ingredient
 * and points at the next food or at the blender, `BlenderMixCheck` ends a blending lesson, and the
 * item calls end theirs through `FinishItemTutorial`. Starting a lesson first stops the one
 * before, so that a single timeline moves the hands.
 */
#include <algorithm>
#include <utility>

#include "engine/animation/tweens.h"
#include "games/rovat/common/screen_point.h"
#include "games/rovat/feeding/dish.h"
#include "games/rovat/feeding/dish_manager.h"
#include "games/rovat/feeding/food.h"
#include "games/rovat/feeding/food_blender.h"
#include "games/rovat/feeding/mission_item.h"
#include "games/rovat/feeding/rovat_feeding_character.h"
#include "games/rovat/feeding/rovat_feeding_mode.h"
#include "games/rovat/feeding/rovat_food_table.h"
#include "games/rovat/feeding/tutorial_di.h"

namespace rq::RovatFeeding {
namespace {

constexpr float kHandMoveSeconds = 1;
constexpr float kNextIngredientSeconds = 0.1F;
constexpr Vec3 kFlashlightDropPoint{0, -1, 0};

}  // namespace

Vec3 DishManager::GetCurrentWorldPosition(const GameObject& uiObject) { return Rovat::WorldPointUnder(uiObject); }

void DishManager::CheckTutorial(MissionType missionType, float timeWait) {
  HideMovingHands();
  currentMissionType = missionType;
  crTutorial = StartTimeline(TutorialTimeline(timeWait));
}

void DishManager::SetTutorial() {
  handTutorial->SetActive(false);
  DeActiveAnimDish();
  DeactiveAnimMissionItem();
  RovatFeedingTutorialDI::SetTutorialDone(rovatFeedingMode->TutorialKey());
}

void DishManager::StopTutorial() {
  HideMovingHands();
  handClickBlender->SetActive(false);
  // With the flags cleared, an item used later cannot mark a lesson as learned.
  useFlashLight = useSpecialFood = useScissor = false;
}

void DishManager::HideMovingHands() {
  // Hiding the hands alone would leave the loop in `ShowMove` running for as long as the tutorial
  // is active.
  crTutorial.Stop();
  handTutorial->SetActive(false);
  handTutorialItem->SetActive(false);
  DeActiveAnimDish();
  DeactiveAnimMissionItem();
}

void DishManager::DeActiveAnimDish() {
  for (const Ref<Dish> dish : listDish) dish->ActiveAnimScale(false);
}

void DishManager::DeactiveAnimMissionItem() {
  for (const Ref<MissionItem> item : {scissorItem, candyItem, flashLightItem}) item->ActiveAnimScale(false);
}

Timeline DishManager::TutorialTimeline(float timeWait) {
  co_await RealSeconds(timeWait);
  switch (currentMissionType) {
    case MissionType::Normal:
      co_await TeachServing();
      break;
    case MissionType::LightOff:
      // Raised after the wait and even when no hand is shown, so a later use of the item still
      // ends the lesson.
      useFlashLight = true;
      // A player who was quicker than the hand must not be led to waste a second one.
      if (!rovatFeedingMode->IsFlashLightOn()) co_await ShowItemMove(flashLightItem, kFlashlightDropPoint);
      break;
    case MissionType::PackagedFood:
      useScissor = true;
      co_await TeachScissor();
      break;
    case MissionType::SpecialFood:
      useSpecialFood = true;
      co_await ShowItemMove(candyItem, rovatCharacter->GetTransform().Position());
      break;
  }
}

Timeline DishManager::TeachServing() {
  if (listFoodRovatNeed.empty()) co_return;
  const Ref<Dish> dish = FirstDishWith([&](const Food& food) { return food.FoodId() == listFoodRovatNeed.front(); });
  if (!dish) co_return;
  const bool needsBlending = RovatFoodTable::RequireRow(rovatCharacter->CurrentFoodRequired()).IsMix();
  const Vec3 to = (needsBlending ? foodBlender->GetTransform() : rovatCharacter->GetTransform()).Position();
  co_await ShowMove(handTutorial, dish, [dish] { return dish->GetTransform().Position(); }, to);
}

Timeline DishManager::TeachScissor() {
  // The bag must hold a needed food; a bagged decoy is passed over.
  const Ref<Dish> dish = FirstDishWith(
      [&](const Food& food) { return food.IsPackaged() && std::ranges::count(listFoodRovatNeed, food.FoodId()) > 0; });
  if (dish) co_await ShowItemMove(scissorItem, dish->GetTransform().Position());
}

Timeline DishManager::ShowItemMove(Ref<MissionItem> item, Vec3 to) {
  co_await ShowMove(handTutorialItem, item, [item] { return GetCurrentWorldPosition(item->Object()); }, to);
}

Timeline DishManager::ShowMove(Ref<GameObject> hand, Ref<Pulsing> source, std::function<Vec3()> from, Vec3 to) {
  // Shown once, before the loop, so a hand that `RemoveFoodID` or `SetTutorial` hides stays hidden
  // while the loop goes on.
  hand->SetActive(rovatFeedingMode->tutorialActive);
  source->ActiveAnimScale(rovatFeedingMode->tutorialActive);
  while (rovatFeedingMode->tutorialActive) {
    // The last move is ended before the hand jumps back. The start is asked for again in each
    // round, while `to` stays fixed.
    Tweens::Kill(hand);
    hand->transform.SetPosition(from());
    Tweens::Move(hand, to, kHandMoveSeconds);
    co_await RealSeconds(kHandMoveSeconds);
  }
}

void DishManager::RemoveFoodID(const std::string& foodID) {
  if (!rovatFeedingMode->tutorialActive) return;
  handTutorial->SetActive(false);
  DeActiveAnimDish();
  if (!listFoodRovatNeed.empty()) {
    const auto found = std::ranges::find(listFoodRovatNeed, foodID);
    // An id that is not on the list strikes off the front entry instead, so the list still
    // shrinks.
    listFoodRovatNeed.erase(found != listFoodRovatNeed.end() ? found : listFoodRovatNeed.begin());
  }
  // With two needed foods, the first leaves one, and the hand turns to it after 0.1 seconds; the
  // second leaves none, and the hand at the blender appears.
  if (listFoodRovatNeed.size() == 1) {
    CheckTutorial(currentMissionType, kNextIngredientSeconds);
  } else {
    handClickBlender->transform.SetPosition(foodBlender->GetTransform().Position());
    handClickBlender->SetActive(true);
  }
}

void DishManager::BlenderMixCheck() {
  handClickBlender->SetActive(false);
  DeactiveAnimMissionItem();
  if (listFoodRovatNeed.empty()) SetTutorial();
}

void DishManager::FinishItemTutorial(bool& isRunning) {
  // Clearing the caller's flag makes a second use of the item do nothing until a lesson raises it
  // again.
  if (!std::exchange(isRunning, false)) return;
  rovatFeedingMode->tutorialActive = false;
  SetTutorial();
  HideMovingHands();
}

void DishManager::ActiveShopTutorial(bool active) {
  if (!active || !rovatFeedingMode->tutorialActive) handClickShop->SetActive(active);
}

}  // namespace rq::RovatFeeding

/*
 * Carries out what the player does in the feeding mode. A dropped food goes to the blender, to
 * Rovat or back to where the picker restores it, and a click on the blender runs a timeline that
 * puts the result on an empty dish. Used mission items are dispatched by id. Dropped food and
 * special food both end in Serve, which stores the food in foodPicked and fires one of two
 * triggers on mainGraph.
 */
#include "economy/items/inventory_di.h"
#include "engine/animation/tweens.h"
#include "games/rovat/feeding/dish.h"
#include "games/rovat/feeding/dish_manager.h"
#include "games/rovat/feeding/food_blender.h"
#include "games/rovat/feeding/food_factory.h"
#include "games/rovat/feeding/food_picker.h"
#include "games/rovat/feeding/popup_shop.h"
#include "games/rovat/feeding/reach.h"
#include "games/rovat/feeding/rovat_feeding_character.h"
#include "games/rovat/feeding/rovat_feeding_mode.h"
#include "games/rovat/feeding/rovat_food_table.h"
#include "games/rovat/feeding/tutorial_di.h"
#include "ui/popups/popup_overlay_all.h"

namespace rq::RovatFeeding {
namespace {

constexpr float kSlideToDishSeconds = 0.35F;
constexpr Vec3 kOffStage{30, 0, 0};

}  // namespace

Vec2 RovatFeedingMode::MousePosToWorldPos() { return FoodPicker::GetCurrentWorldPosition(); }

Ref<Food> RovatFeedingMode::GetFoodAtMousePosition() { return Reach::At<Food>(MousePosToWorldPos()); }

bool RovatFeedingMode::HasRovatCharacterAtMousePos() { return HasRovatCharacterAtPosition(MousePosToWorldPos()); }

bool RovatFeedingMode::HasFoodBlenderAtPosition(Vec2 worldPos) { return Reach::At<FoodBlender>(worldPos) != nullptr; }

bool RovatFeedingMode::HasRovatCharacterAtPosition(Vec2 worldPos) {
  return Reach::At<RovatFeedingCharacter>(worldPos) != nullptr;
}

void RovatFeedingMode::OnTouchUpWithFoodPicking(Ref<Food> foodPicking) {
  // Read once, so both tests judge the same point. The blender is asked first and wins where it
  // overlaps Rovat.
  const Vec2 dropPoint = FoodPicker::GetCurrentWorldPosition();
  if (HasFoodBlenderAtPosition(dropPoint)) {
    foodBlender->AddIngredient(foodPicking->FoodId());
    // The dish must be let go before the food is destroyed, since BlendTimeline later needs an
    // empty one for its result.
    foodPicking->ReleaseFromDish();
    foodPicking->DestroySelf();
  } else if (HasRovatCharacterAtPosition(dropPoint)) {
    foodPicking->ReleaseFromDish();
    Serve(foodPicking);
  } else {
    foodPicker->RestoreFoodPickingTransform();
  }
}

void RovatFeedingMode::Serve(Ref<Food> food) {
  foodPicked = food;
  // Packaged food counts as wrong even if its id is the right one, until UseScissor clears the
  // flag.
  const bool isRight = rovatCharacter->IsFoodRight(food->FoodId()) && !food->IsPackaged();
  mainGraph->SetTrigger(isRight ? TRIGGER_right_food : TRIGGER_wrong_food);
}

void RovatFeedingMode::FoodBlender_OnClick() {
  if (IsWaitingForFood() && !foodBlender->Ingredients().empty()) StartTimeline(BlendTimeline());
}

Timeline RovatFeedingMode::BlendTimeline() {
  // A local of the coroutine, so the hold lasts until the slide to the dish has ended.
  const auto blocked = rq::UI::PopupOverlayAll::Hold();
  // Shared between the callback, which fills it, and the code after the wait, which dereferences
  // it.
  const auto result = std::make_shared<Ref<Food>>();
  co_await foodBlender->Blend({this, [this, result](Ref<Food> food) {
                                 *result = food;
                                 foodBlender->ClearIngredient();
                               }});
  // Every ingredient has left a dish empty.
  dishManager->GetFirstDishEmpty()->HoldFood(*result, false);
  co_await Tweens::LocalMove((*result)->Object(), Vec3(0), kSlideToDishSeconds).SetEase(Ease::Linear);
}

void RovatFeedingMode::OnUseMissionItem(const std::string& itemId) {
  GameItemSystem::InventoryDI::Singleton::MinusAmount(itemId, 1);
  if (itemId == kFlashlightId) {
    UseFlashLight();
  } else if (itemId == kScissorId) {
    UseScissor();
  } else if (const RovatFoodRow* row = RovatFoodTable::GetRowById(itemId)) {
    // Rows of the other food types have no effect here.
    if (row->foodType == RovatFoodType::Special) UseSpecialFood(itemId);
  }
}

void RovatFeedingMode::UseFlashLight() {
  // Once Rovat is served the lights are on, and must stay on for his next request.
  if (currentMissionType != MissionType::LightOff || !IsWaitingForFood()) return;
  TurnOnLightForFoods();
  Norvo::AudioSystem::AudioAssetExtension::PlayIfSet(itemSfx);
}

void RovatFeedingMode::UseScissor() {
  if (currentMissionType != MissionType::PackagedFood) return;
  const Ref<Food> food = GetFoodAtMousePosition();
  if (!food || !food->IsPackaged()) return;
  food->SetPackagedValue(false);
  Norvo::AudioSystem::AudioAssetExtension::PlayIfSet(itemSfx);
}

void RovatFeedingMode::UseSpecialFood(const std::string& itemId) {
  if (currentMissionType != MissionType::SpecialFood || !IsWaitingForFood() || !HasRovatCharacterAtMousePos()) return;
  // It never lies on a dish, so it is made off stage at x = 30 and served directly.
  Serve(FoodFactory::Instance()->SpawnFood(itemId, kOffStage));
}

void RovatFeedingMode::ButtonShop_OnClick() {
  shop = rq::UI::PopupShopRovatMissionItem::OpenWindow();
  dishManager->ActiveShopTutorial(false);
  // Opening the shop is enough to finish the lesson, whether or not anything is bought.
  RovatFeedingTutorialDI::SetTutorialDone(RovatFeedingTutorialDI::kShopTutorial);
}

}  // namespace rq::RovatFeeding

/*
 * Collects ingredient ids, shows them in the jar and turns them into one food. A tap that begins
 * and ends on the blender fires `onClick`; `Blend` is a separate call, which shakes the blender
 * and then hands the new food to its callback. Blending leaves the ingredient list as it was, so
 * `ClearIngredient` has to empty it before a fresh mix.
 */
#include "games/rovat/feeding/food_blender.h"

#include <utility>

#include "engine/animation/tweens.h"
#include "engine/render/sprite_renderer.h"
#include "games/rovat/feeding/dish_manager.h"
#include "games/rovat/feeding/food_factory.h"
#include "games/rovat/feeding/reach.h"
#include "games/rovat/feeding/rovat_food_table.h"

namespace rq::RovatFeeding {
namespace {

namespace Audio = Norvo::AudioSystem::AudioAssetExtension;

constexpr float kBlendSeconds = 1.4F;
constexpr Shake kBlendShake{.strength = 0.1F, .vibrato = 90, .randomness = 90};

}  // namespace

void FoodBlender::Describe(Fields& fields) {
  fields("dishManager", dishManager);
  fields("addIngredientSfx", addIngredientSfx);
  fields("blenderSfx", blenderSfx);
  fields("jarIcons", jarIcons);
  fields("readyVisual", readyVisual);
  fields("blendingVisual", blendingVisual);
}

bool FoodBlender::HasThisAtMousePos() const { return Reach::At<FoodBlender>(GetCurrentWorldPosition()).Get() == this; }

void FoodBlender::OnTouchDown() {
  if (HasThisAtMousePos()) isTouchDownOnBlend = true;
}

void FoodBlender::OnTouchUp() {
  // The flag is cleared before the position is tested, so letting go elsewhere also ends the
  // press.
  if (!std::exchange(isTouchDownOnBlend, false) || !HasThisAtMousePos()) return;
  onClick.Invoke();
  Log::Info("On Click blender");
  dishManager->BlenderMixCheck();
}

void FoodBlender::AddIngredient(const std::string& foodId) {
  lisIngredient.push_back(foodId);
  ShowIngredients();
  dishManager->RemoveFoodID(foodId);
  Audio::PlayIfSet(addIngredientSfx);
}

void FoodBlender::ClearIngredient() {
  lisIngredient.clear();
  ShowIngredients();
}

void FoodBlender::ShowIngredients() {
  // With three icons and two ingredients, the first two icons show and the third is hidden.
  // Ingredients beyond the last icon still count for the recipe.
  for (size_t i = 0; i < jarIcons.size(); ++i) {
    const bool filled = i < lisIngredient.size();
    if (filled) jarIcons[i]->sprite = RovatFoodTable::GetIcon(lisIngredient[i]);
    jarIcons[i]->Object().SetActive(filled);
  }
  readyVisual->SetActive(!lisIngredient.empty());
}

TimelineHandle FoodBlender::Blend(BlendCallback onBlendCompleted) {
  // A blend still under way is cut off, and its callback is not called.
  crBlend.Stop();
  return crBlend = StartTimeline(BlendTimeline(std::move(onBlendCompleted)));
}

Timeline FoodBlender::BlendTimeline(BlendCallback onBlendCompleted) {
  Audio::PlayIfSet(blenderSfx);
  blendingVisual->SetActive(true);
  co_await Tweens::ShakePosition(Object(), kBlendSeconds, kBlendShake).SetEase(Ease::Linear);
  blendingVisual->SetActive(false);

  // The list is read only after the shake, so an ingredient added meanwhile counts. Without a
  // matching recipe the result is a spoiled food.
  const RovatFoodRow* recipe = RovatFoodTable::GetRow_Use_ListIngredient(lisIngredient);
  const std::string& result = recipe ? recipe->foodId : RovatFoodTable::DrawFoodId(RovatFoodType::Spoiled);
  onBlendCompleted(FoodFactory::Instance()->SpawnFood(result, GetTransform().Position()));
}

}  // namespace rq::RovatFeeding

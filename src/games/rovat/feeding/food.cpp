/*
 * Shows one food by its icon or name, open or bagged, and replays a pop at each change.
 */
#include "games/rovat/feeding/food.h"

#include "engine/animation/tween_animation.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "games/rovat/feeding/dish.h"
#include "games/rovat/feeding/rovat_food_table.h"

namespace rq::RovatFeeding {

void Food::Describe(Fields& fields) {
  fields("foodId", foodId);
  fields("srIcon", srIcon);
  fields("textFoodName", textFoodName);
  fields("normalVisual", normalVisual);
  fields("packagedVisual", packagedVisual);
  fields("popAnim", popAnim);
}

void Food::SetFoodId(const std::string& id) {
  foodId = id;
  const RovatFoodRow& row = RovatFoodTable::RequireRow(id);
  srIcon->sprite = row.Icon();
  // Has to follow the sprite's assignment, which decides whether the name shows.
  textFoodName->Object().SetActive(!srIcon->sprite);
  textFoodName->SetText(row.foodName);
  popAnim->Restart();
}

void Food::SetPackagedValue(bool packaged) {
  isPackaged = packaged;
  normalVisual->SetActive(!packaged);
  packagedVisual->SetActive(packaged);
  popAnim->Restart();
}

void Food::ReleaseFromDish() {
  // Going through the dish also clears its record of the food. Detaching the food alone would
  // leave the dish counting as full.
  if (const Ref<Dish> dish = Object().GetComponentInParent<Dish>()) dish->ReleaseFood();
}

}  // namespace rq::RovatFeeding

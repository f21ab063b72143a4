/*
 * Looks foods up by id, by type or by recipe. The id getters turn a missing row into an empty
 * result, while RequireRow and DrawFoodId throw instead. A random draw collects the rows of one
 * type, strikes out the excluded ids and picks from the rest. Row pointers and references handed
 * out refer to the table's own rows, not to copies.
 */
#include "games/rovat/feeding/rovat_food_table.h"

#include <algorithm>

#include "base/random.h"
#include "engine/render/sprite.h"

namespace rq::RovatFeeding {

void RovatFoodRow::Describe(Fields& fields) {
  fields("foodId", foodId);
  fields("foodType", foodType);
  fields("foodName", foodName);
  fields("linkIcon", linkIcon);
  fields("ingredient1", ingredient1);
  fields("ingredient2", ingredient2);
}

Ref<Sprite> RovatFoodRow::Icon() const {
  // Only a successful load ends the attempts: while the cache is empty, each call loads again.
  if (!iconCached) iconCached = Resources::Load<Sprite>("Database/Rovat Food/Icon/" + linkIcon);
  return iconCached;
}

FoodIds RovatFoodRow::ListIngredient() const {
  FoodIds ingredients{ingredient1, ingredient2};
  std::erase(ingredients, "");
  return ingredients;
}

const RovatFoodRow& RovatFoodTable::RequireRow(const std::string& foodId) {
  if (const RovatFoodRow* row = GetRowByIdWithLog(foodId)) return *row;
  throw KeyNotFoundError(fmt::format("There is no food '{}'", foodId));
}

Ref<Sprite> RovatFoodTable::GetIcon(const std::string& foodId) {
  const RovatFoodRow* row = GetRowByIdWithLog(foodId);
  return row ? row->Icon() : nullptr;
}

std::optional<FoodIds> RovatFoodTable::GetListIngredient(const std::string& foodId) {
  const RovatFoodRow* row = GetRowByIdWithLog(foodId);
  // No value means that the id has no row; a row without ingredients gives an empty list instead.
  return row ? std::optional(row->ListIngredient()) : std::nullopt;
}

std::optional<std::string> RovatFoodTable::GetFoodName(const std::string& foodId) {
  const RovatFoodRow* row = GetRowByIdWithLog(foodId);
  return row ? std::optional(row->foodName) : std::nullopt;
}

std::vector<const RovatFoodRow*> RovatFoodTable::GetListRow_By_FoodType(RovatFoodType foodType) {
  std::vector<const RovatFoodRow*> rows;
  for (const auto& row : Rows()) {
    if (row->foodType == foodType) rows.push_back(row.get());
  }
  return rows;
}

const RovatFoodRow* RovatFoodTable::GetRandomRow_By_FoodType(RovatFoodType foodType, const FoodIds& excludeList) {
  auto rows = GetListRow_By_FoodType(foodType);
  // Ids of other types in excludeList do no harm, as they match nothing here.
  std::erase_if(rows, [&](const RovatFoodRow* row) { return std::ranges::count(excludeList, row->foodId) > 0; });
  return rows.empty() ? nullptr : rows[Random::Range(0, static_cast<int>(rows.size()))];
}

const std::string& RovatFoodTable::DrawFoodId(RovatFoodType foodType, const FoodIds& excludeList) {
  // The reference outlives the list that was drawn from, because that list held only pointers to
  // the rows.
  if (const RovatFoodRow* row = GetRandomRow_By_FoodType(foodType, excludeList)) return row->foodId;
  throw InvalidOperationError(fmt::format("The food table has too few {} foods", EnumName(foodType)));
}

const RovatFoodRow* RovatFoodTable::GetRow_Use_ListIngredient(const FoodIds& listIngredient) {
  for (const auto& row : Rows()) {
    // Table order decides between rows with the same recipe.
    if (IsMatchListIngredient(row->ListIngredient(), listIngredient)) return row.get();
  }
  return nullptr;
}

bool RovatFoodTable::IsMatchListIngredient(const FoodIds& listIngredient1, const FoodIds& listIngredient2) {
  const auto isInSecond = [&](const std::string& id) { return std::ranges::count(listIngredient2, id) > 0; };
  // Order does not matter: {a, b} against {b, a} gives true, while {a} against {a, b} already
  // fails on the size.
  return listIngredient1.size() == listIngredient2.size() && std::ranges::all_of(listIngredient1, isInSecond);
}

}  // namespace rq::RovatFeeding

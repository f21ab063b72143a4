#pragma once

#include <optional>
#include <string>
#include <vector>

#include "toolkit/tables/so_table_by_id.h"

namespace rq {
class Sprite;
}

namespace rq::RovatFeeding {

/// Plain foods are served on the dishes, mixed and spoiled ones come out of the blender, and special ones are bought.
BOOST_DEFINE_ENUM_CLASS(RovatFoodType, Primitive, Mix, Spoiled, Special)

using FoodIds = std::vector<std::string>;

/// One food, and its recipe if it has one.
class RovatFoodRow {
 public:
  void Describe(Fields& fields);

  bool IsMix() const { return foodType == RovatFoodType::Mix; }
  /// Loaded on first use; empty while there is no such sprite.
  Ref<Sprite> Icon() const;
  /// Those of the two ingredients that are given.
  FoodIds ListIngredient() const;
  /// What must be on the table to serve it: the ingredients of a mixed food, or else itself.
  FoodIds ListNeeded() const { return IsMix() ? ListIngredient() : FoodIds{foodId}; }

  std::string foodId;
  RovatFoodType foodType = RovatFoodType::Primitive;
  std::string foodName;
  std::string linkIcon;  ///< A sprite under "Database/Rovat Food/Icon/".
  std::string ingredient1;
  std::string ingredient2;

 private:
  mutable Ref<Sprite> iconCached;
};

/// Everything that Rovat can be fed. A lookup of an id that has no row logs that.
class RovatFoodTable final
    : public Norvo::DataTableSystem::SoTableSystem::SoTableOneId<RovatFoodTable, RovatFoodRow, std::string> {
 public:
  /// Throws `KeyNotFoundError` when there is no such row.
  static const RovatFoodRow& RequireRow(const std::string& foodId);

  /// Each gives nothing when there is no such row.
  static Ref<Sprite> GetIcon(const std::string& foodId);
  static std::optional<FoodIds> GetListIngredient(const std::string& foodId);
  static std::optional<std::string> GetFoodName(const std::string& foodId);

  static std::vector<const RovatFoodRow*> GetListRow_By_FoodType(RovatFoodType foodType);
  /// Null when the type has no row outside `excludeList`.
  static const RovatFoodRow* GetRandomRow_By_FoodType(RovatFoodType foodType, const FoodIds& excludeList = {});
  /// The id of such a row. Throws `InvalidOperationError` when there is none.
  static const std::string& DrawFoodId(RovatFoodType foodType, const FoodIds& excludeList = {});

  /// The first row whose recipe matches, or null.
  static const RovatFoodRow* GetRow_Use_ListIngredient(const FoodIds& listIngredient);
  /// Whether the lists are equally long and each entry of the first occurs in the second. Entries are not paired off.
  static bool IsMatchListIngredient(const FoodIds& listIngredient1, const FoodIds& listIngredient2);

 private:
  std::string_view MainPath() const override { return "Database/Rovat Food"; }
  std::string GetRowId(const RovatFoodRow& row) const override { return row.foodId; }
};

}  // namespace rq::RovatFeeding

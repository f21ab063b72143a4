#pragma once

#include <string>

#include "engine/scene/component.h"

namespace rq {
class SpriteRenderer;
class TweenAnimation;
class WorldText;
}  // namespace rq

namespace rq::RovatFeeding {

/// Something to eat, in the open or in a bag. It pops whenever its look changes.
class Food final : public Component {
 public:
  void Describe(Fields& fields) override;

  const std::string& FoodId() const { return foodId; }
  /// Shows that food's icon, or its name when it has none. Throws `KeyNotFoundError` for an id without a row.
  void SetFoodId(const std::string& id);

  bool IsPackaged() const { return isPackaged; }
  void SetPackagedValue(bool packaged);

  /// It stays where it is in the world.
  void SetParent(Ref<GameObject> parent) { Object().SetParent(parent); }
  void DestroySelf() { Destroy(Object()); }
  /// Leaves its dish, if it is on one.
  void ReleaseFromDish();

 private:
  std::string foodId;
  Ref<SpriteRenderer> srIcon;
  Ref<WorldText> textFoodName;
  Ref<GameObject> normalVisual;
  Ref<GameObject> packagedVisual;
  Ref<TweenAnimation> popAnim;
  bool isPackaged = false;
};

/// Makes the scene's foods from one template.
class FoodFactory final : public Component {
 public:
  /// The first that woke, for as long as it lives.
  static Ref<FoodFactory> Instance() { return instance; }

  void Describe(Fields& fields) override { fields("foodTemplate", foodTemplate); }

  /// A new food without an id, at the top of the scene.
  Ref<Food> SpawnFood() const;
  /// The same with its id and place.
  Ref<Food> SpawnFood(const std::string& foodId, Vec3 position) const;

 private:
  void Awake() override;

  static inline Ref<FoodFactory> instance;

  Ref<Food> foodTemplate;
};

}  // namespace rq::RovatFeeding

#pragma once

#include <string>

#include "games/rovat/feeding/food.h"

namespace rq::RovatFeeding {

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

#pragma once

#include <string>

#include "games/rovat/feeding/pulsing.h"

namespace rq::RovatFeeding {

class Food;

/// A place on the table for one food. A food that is being dragged still belongs to its dish.
class Dish final : public Pulsing {
 public:
  void Describe(Fields& fields) override;

  Ref<Food> CurrentFood() const { return currentFood; }
  bool IsEmpty() const { return !currentFood; }

  /// Serves that food, without a bag; one that is already there is only relabelled. An empty id clears the dish.
  Ref<Food> SpawnFood(const std::string& foodId);
  void DestroyCurrentFood();
  /// Puts the food in its place, upright and at its usual size.
  void ResetFoodTransform();
  /// Takes the food in place of any other. Without a reset it stays where it is in the world.
  void HoldFood(Ref<Food> food, bool alsoResetFoodTransform);
  /// Lets go of its food, which stays where it is in the world.
  Ref<Food> ReleaseFood();

 private:
  Ref<GameObject> foodContainer;
  Ref<Food> currentFood;
};

}  // namespace rq::RovatFeeding

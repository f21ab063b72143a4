#pragma once

#include "games/rovat/common/touch_reader.h"
#include "ui/audio/audio_asset.h"

namespace rq::RovatFeeding {

class Food;

/// Lets the player drag foods about while its object is active.
class FoodPicker final : public Rovat::TouchReader {
 public:
  static Ref<Food> FindFoodAtPos(Vec2 worldPos);

  void Describe(Fields& fields) override { fields("pickSfx", pickSfx); }

  /// Puts the dragged food back on its dish.
  void RestoreFoodPickingTransform();

  /// Carries the food that was let go; a release without one raises nothing.
  Event<Ref<Food>> onTouchUpWithFoodPicking;

 private:
  void OnTouchDown() override;
  void OnTouchStay() override;
  void OnTouchUp() override;

  Ref<Norvo::AudioSystem::AudioAsset> pickSfx;  ///< For lifting a food, and for putting it back.

  Vec2 offsetWorldTouchPosWithFoodPos{0};
  Ref<Food> foodPicking;
};

}  // namespace rq::RovatFeeding

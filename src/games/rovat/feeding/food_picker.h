#pragma once

#include "engine/scene/component.h"
#include "ui/audio/audio_asset.h"

namespace rq {
class Camera;
}

namespace rq::RovatFeeding {

class Food;

/// Lets the player drag foods about while its object is active.
class FoodPicker final : public Component {
 public:
  static Ref<Camera> CurrentCamera();
  /// The pointer's place in the world.
  static Vec2 GetCurrentWorldPosition();
  static Ref<Food> FindFoodAtPos(Vec2 worldPos);

  void Describe(Fields& fields) override { fields("pickSfx", pickSfx); }

  /// Puts the dragged food back on its dish.
  void RestoreFoodPickingTransform();

  /// Carries the food that was let go; a release without one raises nothing.
  Event<Ref<Food>> onTouchUpWithFoodPicking;

 private:
  void Update() override;

  void OnTouchDown();
  void OnTouchStay();
  void OnTouchUp();

  Ref<Norvo::AudioSystem::AudioAsset> pickSfx;

  bool isTouchDownValid = false;
  Vec2 offsetWorldTouchPosWithFoodPos{0};
  Ref<Food> foodPicking;
};

}  // namespace rq::RovatFeeding

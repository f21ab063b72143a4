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

}  // namespace rq::RovatFeeding

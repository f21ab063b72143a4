#pragma once

#include <string>
#include <vector>

#include "games/rovat/common/touch_reader.h"
#include "ui/audio/audio_asset.h"

namespace rq {
class SpriteRenderer;
}

namespace rq::RovatFeeding {

class DishManager;
class Food;

/// Collects ingredients, shows them in its jar, and turns them into one food.
class FoodBlender final : public Rovat::TouchReader {
 public:
  using BlendCallback = Callback<void(Ref<Food>)>;

  void Describe(Fields& fields) override;

  /// The ids of what has been dropped in, in that order.
  const std::vector<std::string>& Ingredients() const { return lisIngredient; }
  void AddIngredient(const std::string& foodId);
  void ClearIngredient();

  /// Shakes, then hands over a new food at its own position: the recipe's, or else a spoiled one. The ingredients stay.
  TimelineHandle Blend(BlendCallback onBlendCompleted);

  /// Raised by a press and a release that are both on the blender.
  Event<> onClick;

 private:
  void OnTouchDown() override;
  void OnTouchUp() override;

  bool HasThisAtMousePos() const;
  Timeline BlendTimeline(BlendCallback onBlendCompleted);
  void ShowIngredients();

  Ref<DishManager> dishManager;
  Ref<Norvo::AudioSystem::AudioAsset> addIngredientSfx;
  Ref<Norvo::AudioSystem::AudioAsset> blenderSfx;
  std::vector<Ref<SpriteRenderer>> jarIcons;  ///< Each is active while it has an ingredient to show.
  Ref<GameObject> readyVisual;                ///< Active while there is something to blend.
  Ref<GameObject> blendingVisual;             ///< Active while it shakes.

  std::vector<std::string> lisIngredient;
  TimelineHandle crBlend;
  bool isTouchDownOnBlend = false;
};

}  // namespace rq::RovatFeeding

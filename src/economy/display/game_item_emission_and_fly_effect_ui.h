#pragma once

#include <string>

#include "ui/effects/emission_and_fly_effect_ui.h"

namespace rq {
class Sprite;
}

namespace rq::Norvo::UI {

/// The fly effect whose cells show an item's icon, on the `Image` of the cell template.
class GameItemEmissionAndFlyEffectUI final : public EmissionAndFlyEffectUI {
 public:
  /// Each plays the base's form of the same arguments.
  void Play(const std::string& gameItemId, Ref<Camera> emissionCamera, Vec3 emissionWorldPoint, Ref<Camera> destCamera,
            Vec3 destFlyWorldPoint, std::int64_t totalCellValue, int maxCell, CellCallback onCellFinished = {},
            Action onFinished = {});
  void Play(const std::string& gameItemId, Ref<GameObject> emissionPoint, Ref<GameObject> destFlyPoint,
            std::int64_t totalCellValue, int maxCell, CellCallback onCellFinished = {}, Action onFinished = {});
  void Play(const std::string& gameItemId, Ref<GameObject> emissionPoint, Ref<GameObject> destFlyPoint,
            std::int64_t totalCellValue, CellCallback onCellFinished = {}, Action onFinished = {});

 private:
  Ref<GameObject> CreateCell() override;

  EmissionAndFlyEffectUI& WithIconOf(const std::string& gameItemId);

  Ref<Sprite> currentGameItemIcon;
};

}  // namespace rq::Norvo::UI

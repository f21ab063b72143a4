/*
 * Plays the base's fly effect with cells that carry an item's icon. Each `Play` looks up the icon,
 * keeps it in `currentGameItemIcon` and hands the remaining arguments to the base, and the
 * `CreateCell` override puts the kept icon on the cell it returns. The object holds one icon at a
 * time, so a cell gets the icon of the latest `Play`.
 */
#include "economy/display/game_item_emission_and_fly_effect_ui.h"

#include "economy/items/game_item_table.h"
#include "engine/gui/image.h"

namespace rq::Norvo::UI {

void GameItemEmissionAndFlyEffectUI::Play(const std::string& gameItemId, Ref<Camera> emissionCamera,
                                          Vec3 emissionWorldPoint, Ref<Camera> destCamera, Vec3 destFlyWorldPoint,
                                          std::int64_t totalCellValue, int maxCell, CellCallback onCellFinished,
                                          Action onFinished) {
  WithIconOf(gameItemId)
      .Play(emissionCamera, emissionWorldPoint, destCamera, destFlyWorldPoint, totalCellValue, maxCell,
            std::move(onCellFinished), std::move(onFinished));
}

void GameItemEmissionAndFlyEffectUI::Play(const std::string& gameItemId, Ref<GameObject> emissionPoint,
                                          Ref<GameObject> destFlyPoint, std::int64_t totalCellValue, int maxCell,
                                          CellCallback onCellFinished, Action onFinished) {
  WithIconOf(gameItemId)
      .Play(emissionPoint, destFlyPoint, totalCellValue, maxCell, std::move(onCellFinished), std::move(onFinished));
}

void GameItemEmissionAndFlyEffectUI::Play(const std::string& gameItemId, Ref<GameObject> emissionPoint,
                                          Ref<GameObject> destFlyPoint, std::int64_t totalCellValue,
                                          CellCallback onCellFinished, Action onFinished) {
  WithIconOf(gameItemId)
      .Play(emissionPoint, destFlyPoint, totalCellValue, std::move(onCellFinished), std::move(onFinished));
}

Ref<GameObject> GameItemEmissionAndFlyEffectUI::CreateCell() {
  const Ref<GameObject> cell = EmissionAndFlyEffectUI::CreateCell();
  // The lookup's result is used directly, so the cell must have an `Image`.
  cell->GetComponent<Image>()->SetSprite(currentGameItemIcon);
  return cell;
}

// Returns the object as its base type, because the `Play` overloads of this class hide the base's:
// called on the derived type, `.Play` would not find them. The icon is set before the base runs,
// so cells created from then on already see it. An unknown id leaves the icon empty.
EmissionAndFlyEffectUI& GameItemEmissionAndFlyEffectUI::WithIconOf(const std::string& gameItemId) {
  currentGameItemIcon = GameItemSystem::GameItemTable::GetIcon(gameItemId);
  return *this;
}

}  // namespace rq::Norvo::UI

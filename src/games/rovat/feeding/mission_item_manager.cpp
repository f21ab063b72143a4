/*
 * Turns the end of a drag into the use of an item. Each slot's drag reports here; an owned item is
 * announced to the listener, while a lacking one leads to a toast and perhaps the shop lesson. The
 * dish manager receives the tutorial steps in both cases.
 */
#include "games/rovat/feeding/mission_item_manager.h"

#include "economy/items/inventory_di.h"
#include "engine/gui/rect_transform.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "games/rovat/feeding/dish_manager.h"
#include "games/rovat/feeding/tutorial_di.h"
#include "ui/toasts/toast_multiple.h"
#include "ui/widgets/draggable_ui.h"

namespace rq::RovatFeeding {

void MissionItemManager::Awake() {
  for (const Ref<MissionItem> item : listMissionItem) {
    item->DraggableUI()->onEndDrag.Add(this, [this, item] { OnEndDrag(*item); });
  }
}

void MissionItemManager::OnEndDrag(const MissionItem& item) {
  // A drag also ends when the bar goes away under it, and that is no drop.
  if (!Object().IsActive() || Input::PointerHeld() || IsPointerOverThis()) return;

  if (GameItemSystem::InventoryDI::GetAmount(item.ItemId()) > 0) {
    CheckTutorial(item);
    onUseItem.Invoke(item.ItemId());
    return;
  }
  Norvo::ToastSystem::ToastMultiple::Show("You don't have this item, please buy more in the shop");
  // The shop lesson starts only if it has not been passed yet; without a dish manager the toast is
  // all that happens.
  if (FindDishManager() && !RovatFeedingTutorialDI::CheckTutorial(RovatFeedingTutorialDI::kShopTutorial)) {
    dishManager->ActiveShopTutorial(true);
  }
  CheckTutorial(item);
}

bool MissionItemManager::IsPointerOverThis() const {
  return RectTransform::Of(Object()).ContainsScreenPoint(Input::PointerPosition());
}

void MissionItemManager::CheckTutorial(const MissionItem& item) {
  if (!FindDishManager()) return;
  if (item.ItemId() == kFlashlightId) {
    dishManager->UseFlashLight();
  } else if (item.ItemId() == kCandyId) {
    dishManager->UseCandyFood();
  } else {
    // Any id but the two above counts as the scissor, so a new item needs its own branch.
    dishManager->UseScissorCutTheBag();
  }
}

Ref<DishManager> MissionItemManager::FindDishManager() {
  // Searches the scene only while nothing is held, so a search that found nothing is repeated on
  // the next call.
  if (!dishManager) dishManager = Scenes::Find<DishManager>();
  return dishManager;
}

}  // namespace rq::RovatFeeding

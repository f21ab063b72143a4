/*
 * Shows one item's icon and the amount owned. The icon is set once at the start, while the amount
 * is read afresh from the inventory at each reported change of this item.
 */
#include "games/rovat/feeding/mission_item.h"

#include "economy/items/game_item_table.h"
#include "economy/items/inventory_di.h"
#include "engine/gui/image.h"
#include "engine/gui/text.h"
#include "ui/widgets/draggable_ui.h"

namespace rq::RovatFeeding {

namespace InventoryDI = GameItemSystem::InventoryDI;

void MissionItem::Describe(Fields& fields) {
  Pulsing::Describe(fields);
  fields("itemId", itemId);
  fields("imageIcon", imageIcon);
  fields("textAmount", textAmount);
  fields("draggableUI", draggableUI);
}

void MissionItem::Awake() {
  // The callback holds a bare `this`, so the subscription must end with this object.
  InventoryDI::OnGameItemChanged().SubscribeUntilDestroy([this](const std::string& id) { OnGameItemChanged(id); },
                                                         this);
}

void MissionItem::Start() {
  imageIcon->SetSprite(GameItemSystem::GameItemTable::GetIcon(itemId));
  UpdateAmount();
}

void MissionItem::UpdateAmount() { textAmount->SetText(std::to_string(InventoryDI::GetAmount(itemId))); }

void MissionItem::OnGameItemChanged(const std::string& changedId) {
  // Changes of other items arrive here too, hence the filter by id.
  if (changedId == itemId) UpdateAmount();
}

}  // namespace rq::RovatFeeding

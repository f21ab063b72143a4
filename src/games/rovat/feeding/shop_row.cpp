/*
 * Fills one shop line from the item tables and passes its button's clicks on through onClickBuy.
 * UpdateUI reads id at the moment of the call, so it must run again after id changes.
 */
#include "games/rovat/feeding/shop_row.h"

#include "economy/items/game_item_table.h"
#include "engine/gui/button.h"
#include "engine/gui/image.h"
#include "engine/gui/text.h"
#include "games/rovat/feeding/rovat_mission_item_table.h"

namespace rq::RovatFeeding {

void RovatMissionItemUI_InShop::Describe(Fields& fields) {
  fields("id", id);
  fields("buttonBuy", buttonBuy);
  fields("imageIcon", imageIcon);
  fields("textPrice", textPrice);
  fields("textTitle", textTitle);
  fields("textPurpose", textPurpose);
}

void RovatMissionItemUI_InShop::Awake() { buttonBuy->onClick.Add(this, &RovatMissionItemUI_InShop::ButtonBuy_OnClick); }

void RovatMissionItemUI_InShop::UpdateUI() {
  imageIcon->SetSprite(GameItemSystem::GameItemTable::GetIcon(id));
  textPrice->SetText(std::to_string(RovatMissionItemTable::GetPrice(id)));
  // Without a row, both texts stay as they were.
  if (const RovatMissionItemRow* row = RovatMissionItemTable::GetRowById(id)) {
    textTitle->SetText(row->title);
    textPurpose->SetText(row->purpose);
  }
}

}  // namespace rq::RovatFeeding

/*
 * Builds the shop's rows from the price table and sells an item when its row's button is clicked.
 * The purchase comes first, and only a successful one goes on to the fly effect, whose target is
 * looked up by item id in a list that is filled through the described fields.
 */
#include "games/rovat/feeding/popup_shop.h"

#include <algorithm>

#include "economy/display/game_item_emission_and_fly_effect_ui.h"
#include "economy/money/money_di.h"
#include "economy/money/purchase.h"
#include "engine/gui/image.h"
#include "engine/scene/instantiate.h"
#include "games/rovat/feeding/rovat_mission_item_table.h"
#include "games/rovat/feeding/shop_row.h"
#include "ui/extensions/transform_extension.h"
#include "ui/toasts/toast_multiple.h"
#include "ui/windows/window.h"
#include "ui/windows/window_manager.h"

namespace rq::UI {

using RovatFeeding::RovatMissionItemTable;

Ref<PopupShopRovatMissionItem> PopupShopRovatMissionItem::GetWindow() {
  return Norvo::WindowSystem::WindowManager::GetWindow("popup shop rovat mission item")
      ->GetComponent<PopupShopRovatMissionItem>();
}

Ref<PopupShopRovatMissionItem> PopupShopRovatMissionItem::OpenWindow() {
  const Ref<PopupShopRovatMissionItem> shop = GetWindow();
  shop->Window()->Open();
  return shop;
}

void PopupShopRovatMissionItem::DestPointForItemFlyInfo::Describe(Fields& fields) {
  fields("id", id);
  fields("point", point);
}

void PopupShopRovatMissionItem::Describe(Fields& fields) {
  PopupBase::Describe(fields);
  fields("itemContainer", itemContainer);
  fields("rowTemplate", rowTemplate);
  fields("itemFlyEffect", itemFlyEffect);
  fields("listDestPointForItemFlyEffect", listDestPointForItemFlyEffect);
}

void PopupShopRovatMissionItem::LoadAllItem() {
  // Empties the container first, so that a second load does not double the rows. Whatever else
  // sits under the container goes too.
  TransformExtension::DestroyAllChild(*itemContainer);
  for (const auto& offer : RovatMissionItemTable::Rows()) {
    const Ref<ShopRow> row = Instantiate(rowTemplate, itemContainer);
    row->id = offer->id;
    row->UpdateUI();
    // The row is captured by value, as the loop variable is gone by the time of a click.
    row->onClickBuy.Add(this, [this, row] { ItemUI_OnClickBuy(*row); });
  }
}

void PopupShopRovatMissionItem::ItemUI_OnClickBuy(const ShopRow& item) {
  namespace Purchase = DataSystem::Money::Purchase;
  const int price = RovatMissionItemTable::GetPrice(item.id);
  // `Bought` alone breaks out to the effect below; the other two outcomes end the method with a
  // toast.
  switch (Purchase::BuyItem(DataSystem::Money::MoneyDI::Coin(), price, item.id)) {
    case Purchase::Result::Bought:
      break;
    case Purchase::Result::NotEnough:
      return Norvo::ToastSystem::ToastMultiple::Show("Not enough coins");
    case Purchase::Result::Refused:
      return Norvo::ToastSystem::ToastMultiple::Show(std::string(Purchase::kRefusedText));
  }

  const auto dest = std::ranges::find(listDestPointForItemFlyEffect, item.id, &DestPointForItemFlyInfo::id);
  // The item is already bought by now, so a missing entry costs the player just the animation; the
  // log names the id that the list lacks.
  if (dest == listDestPointForItemFlyEffect.end()) {
    Log::Error("Not found destPointInfo for itemId: {}", item.id);
    return;
  }
  itemFlyEffect->Play(item.id, item.ImageIcon()->Object(), dest->point, 1);
}

}  // namespace rq::UI

/*
 * Stores the removal of advertisements as an inventory item, so that owning the item is the whole
 * state, and announces changes through one subject shared by the program.
 */
#include "services/ads/rules/ads_di.h"

#include "base/immortal.h"
#include "economy/items/game_item_ids.h"
#include "economy/items/inventory_di.h"

namespace rq::DataSystem::Ads::AdsDI {

using namespace GameItemSystem;

bool IsRemovedAdsForever() { return InventoryDI::HasInInventory(GameItemIdDefine::remove_ads_forever); }

void SetRemovedAdsForeverStatus(bool status) {
  // Set before the emit, so that subscribers are told only after the inventory call. The emit
  // follows even when the status was the same already.
  InventoryDI::Singleton::SetAmount(GameItemIdDefine::remove_ads_forever, status ? 1 : 0);
  OnRemoveAdsForeverChanged().Emit({status});
}

const Norvo::RxSystem::Subject<RemoveAdsForeverChangedData>& OnRemoveAdsForeverChanged() {
  return Immortal<Norvo::RxSystem::Subject<RemoveAdsForeverChangedData>>();
}

}  // namespace rq::DataSystem::Ads::AdsDI

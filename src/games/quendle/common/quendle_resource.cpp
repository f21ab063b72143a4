/*
 * Gives access to the shared data asset of the modes and looks up item prices in its table.
 */
#include "games/quendle/common/quendle_resource.h"

#include "engine/assets/resources.h"
#include "games/quendle/common/quendle_item_table.h"

namespace rq::Quendle {

Ref<QuendleResource> QuendleResource::Instance() {
  static Ref<QuendleResource> instance;
  // Tested on each call, so while the reference is empty the load is tried again.
  if (!instance) instance = Resources::Load<QuendleResource>("QuendleResource");
  return instance;
}

void QuendleResource::Describe(Fields& fields) {
  fields("quendleIQTest", quendleIQTest);
  fields("quendleTrapResource", quendleTrapResource);
  fields("quendleInvadersResource", quendleInvadersResource);
  fields("quendleItemTable", quendleItemTable);
}

// The table must be set; its rows are found by their itemId.
int QuendleResource::PriceOf(QuendleItemEnum item) const { return quendleItemTable->DictRowI().At(item)->itemPrice; }

}  // namespace rq::Quendle

#pragma once

#include "core/rx/subject.h"

namespace rq::DataSystem::Ads {

/// What `AdsDI::OnRemoveAdsForeverChanged` carries.
struct RemoveAdsForeverChangedData {
  bool removedAdsForever = false;
};

/// Whether the player owns the item that removes advertisements.
namespace AdsDI {

bool IsRemovedAdsForever();
void SetRemovedAdsForeverStatus(bool status);
/// Emits after each `SetRemovedAdsForeverStatus`.
const Norvo::RxSystem::Subject<RemoveAdsForeverChangedData>& OnRemoveAdsForeverChanged();

}  // namespace AdsDI
}  // namespace rq::DataSystem::Ads

/*
 * Keeps a list of named placements for one network and one format, and answers questions by
 * searching it. AddPlacement and IsAnyReady share the AnyPlacement test, while FindLoadable hands
 * subclasses the entry itself. LoadAllPlacementNotReady puts each name to the subclass's IsReady
 * and calls Load where the answer is no.
 */
#include "services/ads/networks/sub_ads_service.h"

#include <algorithm>

#include "base/log.h"
#include "services/ads/ads_utility.h"

namespace rq::Norvo::AdsSystem {

// The names are copies, so LoadAllPlacementNotReady can finish its loop even if a Load changes
// listPlacement.
std::vector<std::string> SubAdsService::GetListPlacementName() const {
  std::vector<std::string> names;
  names.reserve(listPlacement.size());
  for (const AdsPlacement& placement : listPlacement) names.push_back(placement.name);
  return names;
}

bool SubAdsService::AddPlacement(const std::string& placementName, const std::string& placementKey) {
  if (AnyPlacement([&](const std::string& name) { return name == placementName; })) {
    Log::Error(PlacementExistsMessage() + placementName);
    return false;
  }
  listPlacement.push_back({placementName, placementKey});
  return true;
}

// Takes out every placement of that name, not just the first.
bool SubAdsService::RemovePlacement(const std::string& placementName) {
  return std::erase_if(listPlacement, [&](const AdsPlacement& each) { return each.name == placementName; }) > 0;
}

bool SubAdsService::IsAnyReady() const { return AnyPlacement(std::bind_front(&SubAdsService::IsReady, this)); }

void SubAdsService::LoadIfNotReady(const std::string& placementName) {
  if (!IsReady(placementName)) Load(placementName);
}

void SubAdsService::LoadAllPlacementNotReady() {
  for (const std::string& name : GetListPlacementName()) LoadIfNotReady(name);
}

std::string SubAdsService::PlacementExistsMessage() const {
  return fmt::format("Cannot add {} placement because exist: ", WordFor(format));
}

// The result points into listPlacement, so it holds only until the list next changes. A blank key
// on the first match gives null, even if a later placement of that name has a key.
const AdsPlacement* SubAdsService::FindLoadable(const std::string& placementName) const {
  const auto found = std::ranges::find(listPlacement, placementName, &AdsPlacement::name);
  return found == listPlacement.end() || AdsUtility::IsBlank(found->key) ? nullptr : &*found;
}

bool SubAdsService::AnyPlacement(const std::function<bool(const std::string&)>& test) const {
  return std::ranges::any_of(listPlacement, test, &AdsPlacement::name);
}

}  // namespace rq::Norvo::AdsSystem

/*
 * Puts the questions and load orders for one format to all the networks, through a list of
 * services that is built afresh at each call. The choice of an advertisement goes to adsSelector
 * when one is set, and otherwise to a walk over the networks in list order.
 */
#include "services/ads/managers/sub_ads_manager.h"

#include <algorithm>

#include "services/ads/ads_manager.h"
#include "services/ads/ads_utility.h"
#include "services/ads/networks/ads_service.h"

namespace rq::Norvo::AdsSystem {

const std::string& AdsReadyData::AdsServiceId() const { return adsService->ServiceId(); }

void SubAdsManager::Describe(Fields& fields) {
  fields("adsSelector", adsSelector);
  fields("listCondition", listCondition);
}

bool SubAdsManager::IsEnoughConditionShow() const {
  // An empty list allows the show. A null entry is logged and counts as allowing it, and the check
  // stops at the first refusal.
  return std::ranges::all_of(listCondition, [&](Ref<AdsCondition> condition) {
    if (!condition) Log::Error("There is null {} condition in the list", WordFor(format));
    return !condition || condition->CanShow();
  });
}

bool SubAdsManager::IsReady(const std::string& placementName) const {
  return std::ranges::any_of(Services(), [&](SubAdsService* service) { return service->IsReady(placementName); });
}

bool SubAdsManager::IsAnyReady() const { return std::ranges::any_of(Services(), &SubAdsService::IsAnyReady); }

void SubAdsManager::LoadAllPlacementNotReady() {
  for (SubAdsService* service : Services()) service->LoadAllPlacementNotReady();
}

std::optional<AdsReadyData> SubAdsManager::SelectAdsReadyOrLoadIfNot(const std::string& placementName) {
  const bool anyWillDo = AdsUtility::IsBlank(placementName);
  if (adsSelector) {
    return anyWillDo ? adsSelector->SelectAdsReadyOrLoadIfNot() : adsSelector->SelectAdsReadyOrLoadIfNot(placementName);
  }
  // If networks A and B both list "x" and only B has it ready, A is asked to load "x" and B is
  // returned. Networks after B are not asked.
  for (SubAdsService* service : Services()) {
    for (const std::string& name : service->GetListPlacementName()) {
      if (!anyWillDo && name != placementName) continue;
      if (service->IsReady(name)) return AdsReadyData{service->Network(), name};
      service->Load(name);
    }
  }
  return std::nullopt;
}

std::vector<SubAdsService*> SubAdsManager::Services() const {
  std::vector<SubAdsService*> services;
  for (const Ref<AdsService> network : adsManager.listAdsService) {
    // Null networks are left out, so callers can use every pointer unchecked. The services stay
    // owned by their networks.
    if (network) services.push_back(&network->Of(format));
  }
  return services;
}

}  // namespace rq::Norvo::AdsSystem

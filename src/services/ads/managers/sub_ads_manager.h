#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "services/ads/ads_events.h"
#include "services/ads/ads_formats.h"
#include "services/ads/managers/ads_condition.h"
#include "services/ads/managers/ads_selector.h"

namespace rq::Norvo::AdsSystem {

class AdsManager;
class SubAdsService;

/// What the managers of all six formats share: the conditions and the choice among the networks.
class SubAdsManager {
 public:
  virtual ~SubAdsManager() = default;
  SubAdsManager(const SubAdsManager&) = delete;
  SubAdsManager& operator=(const SubAdsManager&) = delete;

  virtual void Describe(Fields& fields);

  /// Whether every condition allows a show now.
  bool IsEnoughConditionShow() const;
  /// Whether some network could show that placement, or any placement, now.
  bool IsReady(const std::string& placementName) const;
  bool IsAnyReady() const;
  void LoadAllPlacementNotReady();

  /// The first ready placement of that name (of any name when it is blank) in the networks' order. Those passed over
  /// are asked to load.
  std::optional<AdsReadyData> SelectAdsReadyOrLoadIfNot(const std::string& placementName = "");

  const AdsCellEvents& Events() const { return events; }

  Ref<AdsSelector> adsSelector;
  std::vector<Ref<AdsCondition>> listCondition;

 protected:
  SubAdsManager(AdsManager& adsManager, AdsFormat format) : adsManager(adsManager), format(format) {}

  /// Each network's service of this format, in order of preference.
  std::vector<SubAdsService*> Services() const;

  AdsManager& adsManager;

 private:
  AdsFormat format;
  AdsCellEvents events;
};

}  // namespace rq::Norvo::AdsSystem

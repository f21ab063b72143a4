#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace rq::Norvo::AdsSystem {

class AdsService;

/// The advertisement that a selection chose.
struct AdsReadyData {
  const std::string& AdsServiceId() const;

  Ref<AdsService> adsService;
  std::string placementName;
};

/// Takes over a format manager's choice of network and placement.
class AdsSelector : public Component {
 public:
  virtual std::optional<AdsReadyData> SelectAdsReadyOrLoadIfNot() = 0;
  virtual std::optional<AdsReadyData> SelectAdsReadyOrLoadIfNot(const std::string& placementName) = 0;
};

}  // namespace rq::Norvo::AdsSystem

#pragma once

#include <map>
#include <string>

#include "base/enum_names.h"

namespace rq {

/// The calls that the game makes on AppsFlyer.
class AttributionSdk {
 public:
  enum class MediationNetwork { GoogleAdMob = 1, AppLovinMax = 4 };
  BOOST_DESCRIBE_NESTED_ENUM(MediationNetwork, GoogleAdMob, AppLovinMax)

  /// The implementation that this build is linked with.
  static AttributionSdk& Instance();
  virtual ~AttributionSdk() = default;

  virtual void SetHost(const std::string& prefix, const std::string& host) = 0;
  virtual void SendEvent(const std::string& name) = 0;
  virtual void LogAdRevenue(const std::string& monetizationNetwork, MediationNetwork mediationNetwork, double revenue,
                            const std::string& currency, const std::map<std::string, std::string>& extras) = 0;
};

}  // namespace rq

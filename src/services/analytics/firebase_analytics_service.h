#pragma once

#include "services/analytics/analytics_service.h"

namespace rq::Norvo::AnalyticsSystem {

/// Sends to Firebase Analytics. It counts as ready when Firebase's start-up has ended, however that went.
class FirebaseAnalyticsService final : public AnalyticsService {
 public:
  WaitToken<> Initialize() override;
  void LogEvent(const std::string& eventName, const ParameterList& listParameter) override;
  void SetUserProperty(const std::string& propertyName, const std::string& propertyValue) override;
};

}  // namespace rq::Norvo::AnalyticsSystem

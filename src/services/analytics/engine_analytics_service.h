#pragma once

#include "services/analytics/analytics_service.h"

namespace rq::Norvo::AnalyticsSystem {

/// Sends custom events to the engine's analytics service, which has no user properties.
class EngineAnalyticsService final : public AnalyticsService {
 public:
  WaitToken<> Initialize() override;
  void LogEvent(const std::string& eventName, const ParameterList& listParameter) override;
  void SetUserProperty(const std::string& propertyName, const std::string& propertyValue) override;
};

}  // namespace rq::Norvo::AnalyticsSystem

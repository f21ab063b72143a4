#pragma once

#include "core/tokens/wait_token.h"
#include "engine/scene/component.h"
#include "services/analytics/parameter_object.h"

namespace rq::Norvo::AnalyticsSystem {

/// One place that analytics go to. What it is given has passed the manager's checks.
class AnalyticsService : public Component {
 public:
  /// Finishes when it is ready.
  virtual WaitToken<> Initialize() = 0;
  virtual void LogEvent(const std::string& eventName, const ParameterList& listParameter) = 0;
  virtual void SetUserProperty(const std::string& propertyName, const std::string& propertyValue) = 0;
};

}  // namespace rq::Norvo::AnalyticsSystem

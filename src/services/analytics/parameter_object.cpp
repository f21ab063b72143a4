#include "services/analytics/parameter_object.h"

#include "base/log.h"

namespace rq::Norvo::AnalyticsSystem::AnalyticsUtility {

bool IsValidParameterName(const std::string& name) {
  if (name.empty()) Log::Error("AnalyticsManager - Parameter name cannot empty");
  return !name.empty();
}

bool IsValidParameter(const ParameterObject& parameter) {
  if (!IsValidParameterName(parameter.name)) return false;
  if (IsNull(parameter.value)) {
    Log::Error("AnalyticsManager - Parameter value cannot null: {}", parameter.name);
    return false;
  }
  if (parameter.value == BoxedValue("")) {
    Log::Error("AnalyticsManager - Parameter string value cannot empty: {}", parameter.name);
    return false;
  }
  return true;
}

}  // namespace rq::Norvo::AnalyticsSystem::AnalyticsUtility

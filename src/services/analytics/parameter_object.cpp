/*
 * Validates event parameters for the manager, logging the reason for each refusal.
 */
#include "services/analytics/parameter_object.h"

#include "base/log.h"

namespace rq::Norvo::AnalyticsSystem::AnalyticsUtility {

bool IsValidParameterName(const std::string& name) {
  if (name.empty()) Log::Error("AnalyticsManager - Parameter name cannot empty");
  return !name.empty();
}

bool IsValidParameter(const ParameterObject& parameter) {
  if (!IsValidParameterName(parameter.name)) return false;
  // Covers the box that an absent optional text turns into. A bool passes these checks; ConvertTo
  // refuses it later, in the back end.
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

std::optional<ParameterList> CheckValidAndConvertDictParameterToListParameter(
    const ParameterDictionary& dictParameter) {
  ParameterList list;
  for (const auto& [name, value] : dictParameter) {
    list.push_back({name, value});
    // Stops at the first bad entry, so only that one is logged and no partial list gets out.
    if (!IsValidParameter(list.back())) return std::nullopt;
  }
  return list;
}

}  // namespace rq::Norvo::AnalyticsSystem::AnalyticsUtility

/*
 * Converts an event's parameters into the engine SDK's map and sends it as a custom event.
 */
#include "services/analytics/engine_analytics_service.h"

#include "base/errors.h"
#include "sdk/engine_analytics_sdk.h"

namespace rq::Norvo::AnalyticsSystem {

// There is nothing to wait for, so the token is already finished.
WaitToken<> EngineAnalyticsService::Initialize() { return WaitToken<>::CreateHasResulted(); }

void EngineAnalyticsService::LogEvent(const std::string& eventName, const ParameterList& listParameter) {
  std::map<std::string, EngineAnalyticsSdk::Value> data;
  for (const auto& [name, value] : listParameter) {
    const auto converted = AnalyticsUtility::ConvertTo<EngineAnalyticsSdk::Value>(value);
    // One unsupported value, such as a bool, drops the whole event.
    if (!converted) return Log::Info("EngineAnalyticsServices do not support valueType: {}", TypeNameOf(value));
    // The map holds a name once. The manager's guard catches this exception, so other back ends
    // still get the event.
    if (!data.emplace(name, *converted).second) throw ArgumentError("An event has two parameters named " + name);
  }
  EngineAnalyticsSdk::Instance().CustomEvent(eventName, data);
}

void EngineAnalyticsService::SetUserProperty(const std::string&, const std::string&) {
  Log::Error("EngineAnalyticsService do not support set user property");
}

}  // namespace rq::Norvo::AnalyticsSystem

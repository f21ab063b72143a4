/*
 * Forwards events and user properties to the Firebase SDK, once Firebase's own start-up has ended.
 */
#include "services/analytics/firebase_analytics_service.h"

#include "sdk/firebase_analytics_sdk.h"
#include "services/firebase/firebase_manager.h"

namespace rq::Norvo::AnalyticsSystem {

WaitToken<> FirebaseAnalyticsService::Initialize() {
  // The callback holds a copy that shares its state with the returned token, so finishing one
  // finishes both.
  const WaitToken<> ready;
  FirebaseSystem::FirebaseManager::Instance()->GetWaitTokenInit().OnFinish([ready] {
    // Set before the SDK calls, so an exception from them cannot leave the manager waiting.
    ready.SetResult();
    FirebaseAnalyticsSdk::Instance().SetAnalyticsCollectionEnabled(true);
    Log::Info("Enable FirebaseAnalytics");
  });
  return ready;
}

void FirebaseAnalyticsService::LogEvent(const std::string& eventName, const ParameterList& listParameter) {
  using Parameter = FirebaseAnalyticsSdk::Parameter;
  std::vector<Parameter> parameters;
  for (const auto& [name, value] : listParameter) {
    const auto converted = AnalyticsUtility::ConvertTo<decltype(Parameter::value)>(value);
    if (!converted) {
      // The event is dropped either way; only the log level depends on the parameter count. With
      // two parameters and one bool, it is an Info line.
      return Log::Write(listParameter.size() == 1 ? Log::Level::Error : Log::Level::Info,
                        fmt::format("FirebaseAnalyticsServices do not support valueType: {}", TypeNameOf(value)));
    }
    parameters.push_back({name, *converted});
  }
  FirebaseAnalyticsSdk::Instance().LogEvent(eventName, parameters);
}

void FirebaseAnalyticsService::SetUserProperty(const std::string& propertyName, const std::string& propertyValue) {
  FirebaseAnalyticsSdk::Instance().SetUserProperty(propertyName, propertyValue);
}

}  // namespace rq::Norvo::AnalyticsSystem

/*
 * Checks events and user properties and fans them out to the back ends. The LogEvent overloads
 * narrow down to the list one, which holds the loop over the services. Init runs StartUp once, and
 * the status it leaves in init decides whether CheckReady lets later calls through.
 */
#include "services/analytics/analytics_manager.h"

#include <algorithm>

#include "services/analytics/analytics_service.h"
#include "services/service_waits.h"

namespace rq::Norvo::AnalyticsSystem {
namespace {

// Logs only on failure and returns the condition, so chained checks stop at the first problem and
// write one line.
bool Check(bool condition, std::string_view problem) {
  if (!condition) Log::Error(problem);
  return condition;
}

}  // namespace

void AnalyticsManager::LogEvent(const std::string& eventName, const ParameterList& listParameter) {
  // One bad parameter drops the event for every back end.
  if (!CanSend(eventName) || !std::ranges::all_of(listParameter, AnalyticsUtility::IsValidParameter)) return;
  for (const auto service : Instance()->listAnalyticsService) {
    // Guarded one by one, so that an exception in one back end does not keep the event from the
    // next.
    Log::Guard([&] { service->LogEvent(eventName, listParameter); });
  }
}

void AnalyticsManager::LogEvent(const std::string& eventName, const ParameterObject& parameter) {
  LogEvent(eventName, ParameterList{parameter});
}

void AnalyticsManager::LogEvent(const std::string& eventName, const std::string& parameterName,
                                BoxedValue parameterValue) {
  LogEvent(eventName, ParameterObject{parameterName, std::move(parameterValue)});
}

void AnalyticsManager::LogEvent(const std::string& eventName, const ParameterDictionary& dictParameter) {
  // Tested before the conversion, so an unready manager does not also report parameters.
  if (!CanSend(eventName)) return;
  const auto list = AnalyticsUtility::CheckValidAndConvertDictParameterToListParameter(dictParameter);
  if (list) LogEvent(eventName, *list);
}

bool AnalyticsManager::SetUserProperty(const std::string& propertyName, const std::string& propertyValue) {
  if (!CheckReady() || !Check(!propertyName.empty(), "AnalyticsManager - UserProperty name cannot empty") ||
      !Check(!propertyValue.empty(), "AnalyticsManager - UserProperty value cannot empty: " + propertyName)) {
    return false;
  }
  for (const auto service : Instance()->listAnalyticsService) {
    Log::Guard([&] { service->SetUserProperty(propertyName, propertyValue); });
  }
  // A back end's exception is logged but does not change the answer, so UserProperty then counts
  // the value as sent.
  return true;
}

void AnalyticsManager::Init() {
  if (init.Begin()) StartTimeline(StartUp());
}

WaitToken<InitStatus> AnalyticsManager::GetWaitTokenInit(float secondsTimeout) {
  return WithTimeOut<InitStatus>(init.Token(), secondsTimeout, {this, &AnalyticsManager::GetInitStatus});
}

void AnalyticsManager::Describe(Fields& fields) { fields("listAnalyticsService", listAnalyticsService); }

bool AnalyticsManager::CheckReady() {
  // The order matters: the instance is used only once it is known to exist. InitSuccess also means
  // that StartUp found no null service, which is why the loops above do not test for one.
  return Check(Instance() != nullptr, "AnalyticsManager Instance not exist") &&
         Check(Instance()->GetInitStatus() == InitStatus::InitSuccess, "AnalyticsManager not init success");
}

bool AnalyticsManager::CanSend(const std::string& eventName) {
  return CheckReady() && Check(!eventName.empty(), "AnalyticsManager - Event name cannot empty");
}

// Starts all services first and then waits for them together, so they share one time limit. An
// empty list succeeds at once.
Timeline AnalyticsManager::StartUp() {
  std::vector<WaitToken<>> starting;
  for (const auto service : listAnalyticsService) {
    // A null service or an exception from Initialize ends the start-up here; services already
    // started are not stopped.
    if (!Check(service != nullptr, "AnalyticsManager init failed: list service contains null service") ||
        !Log::Guard([&] { starting.push_back(service->Initialize()); })) {
      init.Finish(false);
      co_return;
    }
  }
  const auto finished = [](const WaitToken<>& started) { return started.IsFinished(); };
  // Finished without a result means canceled or faulted.
  const auto failed = [](const WaitToken<>& started) { return started.IsFinished() && !started.HasResulted(); };
  // One failure is enough to stop waiting, even while others are still starting.
  const auto settled = [=] { return std::ranges::all_of(starting, finished) || std::ranges::any_of(starting, failed); };
  co_await UntilOrTimeOut(settled, kStartUpSeconds);
  // Comes before the time-out test, because a failed token also counts as finished and would pass
  // it.
  if (std::ranges::any_of(starting, failed)) {
    Log::Error("AnalyticsManager init failed: a service's start was canceled or faulted");
    init.Finish(false);
    co_return;
  }
  if (!std::ranges::all_of(starting, finished)) {
    Log::Error("AnalyticsManager init failed: a service did not start in {} s", kStartUpSeconds);
    init.Finish(false);
    co_return;
  }
  init.Finish(true);
  Log::Info("AnalyticsManager init success");
}

}  // namespace rq::Norvo::AnalyticsSystem

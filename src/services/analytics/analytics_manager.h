#pragma once

#include "services/analytics/parameter_object.h"
#include "services/init_status.h"
#include "services/run_long_component.h"

namespace rq::Norvo::AnalyticsSystem {

class AnalyticsService;

/// Hands events and user properties to every back end. It does not queue: what comes before they have all started, or
/// is malformed, is dropped with an error line.
class AnalyticsManager final : public RunLongComponent<AnalyticsManager> {
 public:
  static void LogEvent(const std::string& eventName, const ParameterList& listParameter = {});
  static void LogEvent(const std::string& eventName, const ParameterObject& parameter);
  static void LogEvent(const std::string& eventName, const std::string& parameterName, BoxedValue parameterValue);
  static void LogEvent(const std::string& eventName, const ParameterDictionary& dictParameter);

  /// Answers whether it was passed on.
  static bool SetUserProperty(const std::string& propertyName, const std::string& propertyValue);

  /// Starts the back ends; only the first call counts. Unless all of them have started in `kStartUpSeconds`, the
  /// start-up fails.
  void Init();
  InitStatus GetInitStatus() const { return init.Status(); }
  WaitToken<InitStatus> GetWaitTokenInit() const { return init.Token(); }
  /// After a time-out its result is `NotInit` or `Initing`.
  WaitToken<InitStatus> GetWaitTokenInit(float secondsTimeout);

  void Describe(Fields& fields) override;

 private:
  static bool CheckReady();
  static bool CanSend(const std::string& eventName);

  void OnInstanceStart() override { Init(); }
  Timeline StartUp();

  std::vector<Ref<AnalyticsService>> listAnalyticsService;
  InitProgress init{"AnalyticsManager"};
};

}  // namespace rq::Norvo::AnalyticsSystem

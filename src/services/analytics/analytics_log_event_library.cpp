/*
 * Turns moments in the game into named analytics events. The level, goal, money and request
 * functions shape their parameters in a small helper, which calls a LogEvent overload; that leads
 * to Send, which refreshes the user properties if asked and hands the event to AnalyticsManager.
 * The attribution events and the two paid-impression reports leave this path and call their SDK
 * directly, so the manager's checks do not cover them. Nothing is stored here: an event sent
 * through the manager before its start-up has succeeded is lost, not delayed.
 */
#include "services/analytics/analytics_log_event_library.h"

#include "sdk/firebase_analytics_sdk.h"
#include "services/ads/ads_events.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/analytics_set_user_property.h"

namespace rq::AnalyticsLogEventLibrary {
namespace {

using Norvo::BoxedValue;
using Norvo::AdsSystem::OnAdsPaidData;

// A template, so that overload resolution picks the manager's LogEvent for a single parameter, a
// list or a dictionary. The LogEvent overloads below all end here.
template <class Parameters>
void Send(const std::string& eventName, const Parameters& parameters, bool setAllUserProperty) {
  // The refresh comes first, so that the back ends have been given the current properties when the
  // event arrives. SetAll catches its own failures, so the event still goes out after one.
  if (setAllUserProperty) AnalyticsSetUserProperty::SetAll();
  Norvo::AnalyticsSystem::AnalyticsManager::LogEvent(eventName, parameters);
}

// The level travels as padded text, not as a number: level 7 is sent as "007".
void LogLevel(const std::string& eventName, int level) { LogEvent(eventName, "level", GetLevelString(level), true); }

// The goal is sent as unpadded text under the name the caller chooses: a goal of 30 under
// "max_wave" arrives as "30".
void LogGoal(const std::string& eventName, const std::string& goalName, int goal) {
  LogEvent(eventName, goalName, std::to_string(goal), true);
}

// Unlike a level or a goal, the amount is boxed as a number. The sign is not touched; the event
// name tells a gain from a loss.
void LogMoney(const std::string& eventName, int amount, const OptionalText& where, const OptionalText& reason,
              bool setAllUserProperty) {
  // A missing text becomes a null box. IsValidParameter refuses null, and one refused parameter
  // drops the whole event, the amount included.
  const auto boxed = [](const OptionalText& text) { return text ? BoxedValue(*text) : BoxedValue(); };
  LogEvent(eventName, ParameterList{{"where", boxed(where)}, {"reason", boxed(reason)}, {"amount", amount}},
           setAllUserProperty);
}

// Both texts have to be non-empty, or the manager drops the event.
void LogRequest(const std::string& eventName, const std::string& where, const std::string& reason) {
  LogEvent(eventName, ParameterList{{"where", where}, {"reason", reason}}, true);
}

// The refresh reaches only the manager's back ends; the attribution SDK gets the bare event name.
// The manager's readiness does not matter for that second call.
void SendAttribution(const std::string& eventName) {
  AnalyticsSetUserProperty::SetAll();
  AttributionSdk::Instance().SendEvent(eventName);
}

}  // namespace

void LogEvent(const std::string& eventName, bool setAllUserProperty) {
  // An empty list has no parameter that could fail, so the manager needs only a valid event name.
  Send(eventName, ParameterList(), setAllUserProperty);
}

// The value is taken by copy and moved on, so a caller can pass a number or a text directly and a
// temporary text is not copied again.
void LogEvent(const std::string& eventName, const std::string& parameterName, BoxedValue parameterValue,
              bool setAllUserProperty) {
  Send(eventName, ParameterObject{parameterName, std::move(parameterValue)}, setAllUserProperty);
}

void LogEvent(const std::string& eventName, const ParameterObject& parameter, bool setAllUserProperty) {
  Send(eventName, parameter, setAllUserProperty);
}

void LogEvent(const std::string& eventName, const ParameterList& listParameter, bool setAllUserProperty) {
  Send(eventName, listParameter, setAllUserProperty);
}

void LogEvent(const std::string& eventName, const ParameterDictionary& dictParameter, bool setAllUserProperty) {
  Send(eventName, dictParameter, setAllUserProperty);
}

// Pads with zeros on the left up to three characters and never cuts: 7 gives "007", 42 gives "042"
// and 1234 stays "1234". Text order therefore matches number order from 0 to 999 only.
std::string GetLevelString(int level) { return fmt::format("{:0>3}", level); }

void PlayRovat_Feeding(int level) { LogLevel("start_rovat_feeding", level); }

void WinRovat_Feeding(int level) { LogLevel("win_rovat_feeding", level); }

void LoseRovat_Feeding(int level) { LogLevel("lose_rovat_feeding", level); }

void PlayRovat_Crazy(int level) { LogLevel("start_rovat_crazy", level); }

void WinRovat_Crazy(int level) { LogLevel("win_rovat_crazy", level); }

void LoseRovat_Crazy(int level) { LogLevel("lose_rovat_crazy", level); }

void PlayRovat_Jigsaw(int level) { LogLevel("start_rovat_jigsaw", level); }

void WinRovat_Jigsaw(int level) { LogLevel("win_rovat_jigsaw", level); }

void LoseRovat_Jigsaw(int level) { LogLevel("lose_rovat_jigsaw", level); }

// The Quendle functions differ only in the event name and in the parameter that holds the goal:
// max_point, max_wave or max_time.
void PlayQuendle_IqTest(int maxPoint) { LogGoal("start_quendle_iq_test", "max_point", maxPoint); }

void WinQuendle_IqTest(int maxPoint) { LogGoal("win_quendle_iq_test", "max_point", maxPoint); }

void LoseQuendle_IqTest(int maxPoint) { LogGoal("lose_quendle_iq_test", "max_point", maxPoint); }

void PlayQuendle_Invader(int maxWave) { LogGoal("start_quendle_invader", "max_wave", maxWave); }

void WinQuendle_Invader(int maxWave) { LogGoal("win_quendle_invader", "max_wave", maxWave); }

void LoseQuendle_Invader(int maxWave) { LogGoal("lose_quendle_invader", "max_wave", maxWave); }

void PlayQuendle_Trap(int maxTime) { LogGoal("start_quendle_trap", "max_time", maxTime); }

void WinQuendle_Trap(int maxTime) { LogGoal("win_quendle_trap", "max_time", maxTime); }

void LoseQuendle_Trap(int maxTime) { LogGoal("lose_quendle_trap", "max_time", maxTime); }

void OpenApp() { LogEvent("open_app", true); }

void PlusCoin(int amount, const OptionalText& where, const OptionalText& reason) {
  LogMoney("plus_coin", amount, where, reason, true);
}

// Without a refresh, the new balance reaches the back ends as a user property only with a later
// event that does refresh.
void MinusCoin(int amount, const OptionalText& where, const OptionalText& reason) {
  LogMoney("minus_coin", amount, where, reason, false);
}

void PlusGem(int amount, const OptionalText& where, const OptionalText& reason) {
  LogMoney("plus_gem", amount, where, reason, false);
}

void MinusGem(int amount, const OptionalText& where, const OptionalText& reason) {
  LogMoney("minus_gem", amount, where, reason, false);
}

void Firebase_Ads_Inter_Click() { LogEvent("ad_inter_click", true); }

// The message must not be empty, since the manager drops an event that has an empty text.
void Firebase_Ads_Inter_Fail(const std::string& errorMessage) {
  LogEvent("ad_inter_fail", "errormsg", errorMessage, true);
}

void Firebase_Ads_Inter_Load() { LogEvent("ad_inter_load", true); }

void Firebase_Ads_Inter_Show() { LogEvent("ad_inter_show", true); }

// In the rewarded events the placement is a required text too: an empty one loses the event.
void Firebase_Ads_Rewarded_Offer(const std::string& where) { LogEvent("ads_reward_offer", "placement", where, true); }

void Firebase_Ads_Rewarded_Click(const std::string& where) { LogEvent("ads_reward_click", "placement", where, true); }

void Firebase_Ads_Rewarded_Show(const std::string& where) { LogEvent("ads_reward_show", "placement", where, true); }

void Firebase_Ads_Rewarded_Complete(const std::string& where) {
  LogEvent("ads_reward_complete", "placement", where, true);
}

void Firebase_Ads_Rewarded_Fail(const std::string& where, const std::string& errorMessage) {
  LogEvent("ads_reward_fail", ParameterList{{"placement", where}, {"errormsg", errorMessage}}, true);
}

void RewardAdsCallShow(const std::string& where, const std::string& reason) {
  LogRequest("reward_ads_call_show", where, reason);
}

void RewardAdsFinished(const std::string& where, const std::string& reason) {
  LogRequest("reward_ads_finished", where, reason);
}

void RewardAdsSkipped(const std::string& where, const std::string& reason) {
  LogRequest("reward_ads_skipped", where, reason);
}

void RewardAdsFailed(const std::string& where, const std::string& reason) {
  LogRequest("reward_ads_failed", where, reason);
}

void InterAdsCallShow(const std::string& where, const std::string& reason) {
  LogRequest("inter_ads_call_show", where, reason);
}

void InterAdsFinished(const std::string& where, const std::string& reason) {
  LogRequest("inter_ads_finished", where, reason);
}

void InterAdsSkipped(const std::string& where, const std::string& reason) {
  LogRequest("inter_ads_skipped", where, reason);
}

void InterAdsFailed(const std::string& where, const std::string& reason) {
  LogRequest("inter_ads_failed", where, reason);
}

void BannerAdsImpression() { LogEvent("banner_ads_impression", true); }

void AppsFlyer_Ads_Inter_Click() { SendAttribution("af_inters_logicgame"); }

void AppsFlyer_Ads_Inter_Loaded() { SendAttribution("af_inters_successfullyloaded"); }

void AppsFlyer_Ads_Inter_Show() { SendAttribution("af_inters_displayed"); }

void AppsFlyer_Ads_Rewarded_Click() { SendAttribution("af_rewarded_logicgame"); }

void AppsFlyer_Ads_Rewarded_Loaded() { SendAttribution("af_rewarded_successfullyloaded"); }

void AppsFlyer_Ads_Rewarded_Show() { SendAttribution("af_rewarded_displayed"); }

// Goes straight to the Firebase SDK, so the other back ends do not see it, and neither the
// manager's start-up state nor its parameter checks apply.
void Firebase_AdImpression(const OnAdsPaidData& data) {
  const std::vector<FirebaseAnalyticsSdk::Parameter> parameters{
      {"ad_platform", "AppLovin"},    {"ad_source", data.adsNetworkName},
      {"ad_unit_name", data.adsUnit}, {"ad_format", data.adsFormat},
      {"value", data.revenue},        {"currency", data.currency}};
  // The same parameters go out under two event names, so a change to the list above affects both.
  FirebaseAnalyticsSdk::Instance().LogEvent("ad_impression", parameters);
  FirebaseAnalyticsSdk::Instance().LogEvent("ad_impression_ovik", parameters);
}

// The revenue and its currency are passed side by side and unconverted; the format and the unit
// travel as extra named values.
void AppsFlyer_AdImpression(const OnAdsPaidData& data) {
  AttributionSdk::Instance().LogAdRevenue(data.adsNetworkName, ConvertAdsServiceIdToEnum(data.adsServiceId),
                                          data.revenue, data.currency,
                                          {{"ad_type", data.adsFormat}, {"ad_unit", data.adsUnit}});
}

// The comparison is exact, including case: "admob" gives GoogleAdMob, while "AdMob" would be
// logged and give AppLovinMax.
AttributionSdk::MediationNetwork ConvertAdsServiceIdToEnum(const std::string& adsServiceId) {
  if (adsServiceId == "admob") return AttributionSdk::MediationNetwork::GoogleAdMob;
  // Only logs. Control falls through to the return below, so the revenue is still reported for an
  // unknown id.
  if (adsServiceId != "applovin") Log::Error("Not code for adsServiceId: {}", adsServiceId);
  return AttributionSdk::MediationNetwork::AppLovinMax;
}

}  // namespace rq::AnalyticsLogEventLibrary

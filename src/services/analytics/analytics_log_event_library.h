#pragma once

#include <optional>
#include <string>

#include "sdk/attribution_sdk.h"
#include "services/analytics/parameter_object.h"

namespace rq::Norvo::AdsSystem {
struct OnAdsPaidData;
}

/// The game's analytics events, one function each. Unless it says otherwise, each refreshes the user properties first.
namespace rq::AnalyticsLogEventLibrary {

using Norvo::AnalyticsSystem::ParameterDictionary;
using Norvo::AnalyticsSystem::ParameterList;
using Norvo::AnalyticsSystem::ParameterObject;
using OptionalText = std::optional<std::string>;

/// Each passes an event to the analytics manager, after a refresh if `setAllUserProperty` is set.
void LogEvent(const std::string& eventName, bool setAllUserProperty);
void LogEvent(const std::string& eventName, const std::string& parameterName, Norvo::BoxedValue parameterValue,
              bool setAllUserProperty);
void LogEvent(const std::string& eventName, const ParameterObject& parameter, bool setAllUserProperty);
void LogEvent(const std::string& eventName, const ParameterList& listParameter, bool setAllUserProperty);
void LogEvent(const std::string& eventName, const ParameterDictionary& dictParameter, bool setAllUserProperty);

/// The level with at least three digits, so that reports sort: "007".
std::string GetLevelString(int level);

/// A Rovat level starts, is won or is lost.
void PlayRovat_Feeding(int level);
void WinRovat_Feeding(int level);
void LoseRovat_Feeding(int level);
void PlayRovat_Crazy(int level);
void WinRovat_Crazy(int level);
void LoseRovat_Crazy(int level);
void PlayRovat_Jigsaw(int level);
void WinRovat_Jigsaw(int level);
void LoseRovat_Jigsaw(int level);

/// A Quendle round starts, is won or is lost, with the goal that it had.
void PlayQuendle_IqTest(int maxPoint);
void WinQuendle_IqTest(int maxPoint);
void LoseQuendle_IqTest(int maxPoint);
void PlayQuendle_Invader(int maxWave);
void WinQuendle_Invader(int maxWave);
void LoseQuendle_Invader(int maxWave);
void PlayQuendle_Trap(int maxTime);
void WinQuendle_Trap(int maxTime);
void LoseQuendle_Trap(int maxTime);

void OpenApp();

/// The manager rejects these without both texts. Only the first refreshes the user properties.
void PlusCoin(int amount, const OptionalText& where, const OptionalText& reason);
void MinusCoin(int amount, const OptionalText& where, const OptionalText& reason);
void PlusGem(int amount, const OptionalText& where, const OptionalText& reason);
void MinusGem(int amount, const OptionalText& where, const OptionalText& reason);

/// The steps of an interstitial.
void Firebase_Ads_Inter_Click();
void Firebase_Ads_Inter_Fail(const std::string& errorMessage);
void Firebase_Ads_Inter_Load();
void Firebase_Ads_Inter_Show();

/// The steps of a rewarded advertisement; `where` is sent as its "placement".
void Firebase_Ads_Rewarded_Offer(const std::string& where);
void Firebase_Ads_Rewarded_Click(const std::string& where);
void Firebase_Ads_Rewarded_Show(const std::string& where);
void Firebase_Ads_Rewarded_Complete(const std::string& where);
void Firebase_Ads_Rewarded_Fail(const std::string& where, const std::string& errorMessage);

/// A request, and how it ended.
void RewardAdsCallShow(const std::string& where, const std::string& reason);
void RewardAdsFinished(const std::string& where, const std::string& reason);
void RewardAdsSkipped(const std::string& where, const std::string& reason);
void RewardAdsFailed(const std::string& where, const std::string& reason);
void InterAdsCallShow(const std::string& where, const std::string& reason);
void InterAdsFinished(const std::string& where, const std::string& reason);
void InterAdsSkipped(const std::string& where, const std::string& reason);
void InterAdsFailed(const std::string& where, const std::string& reason);
void BannerAdsImpression();

/// The same steps for the attribution SDK.
void AppsFlyer_Ads_Inter_Click();
void AppsFlyer_Ads_Inter_Loaded();
void AppsFlyer_Ads_Inter_Show();
void AppsFlyer_Ads_Rewarded_Click();
void AppsFlyer_Ads_Rewarded_Loaded();
void AppsFlyer_Ads_Rewarded_Show();

/// Each reports a paid impression straight to its SDK, without a refresh.
void Firebase_AdImpression(const Norvo::AdsSystem::OnAdsPaidData& data);
void AppsFlyer_AdImpression(const Norvo::AdsSystem::OnAdsPaidData& data);

/// An unknown id is logged and counts as AppLovin's.
AttributionSdk::MediationNetwork ConvertAdsServiceIdToEnum(const std::string& adsServiceId);

}  // namespace rq::AnalyticsLogEventLibrary

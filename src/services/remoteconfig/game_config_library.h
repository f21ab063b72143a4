#pragma once

#include <string>

/// The game's remotely tunable values. Each getter reads live, and gives the local default until the fetch succeeds.
namespace rq::GameConfigLibrary {

/// The start-up hook: declares the defaults, and logs how the fetch goes.
void AutoInitGameConfigManager();

/// Names the set of values in use.
std::string GameConfigId();

/// Real seconds before an interstitial may follow an interstitial, and a rewarded advertisement.
int InterInterval();
int InterIntervalFromRewarded();
/// Real seconds before an app-open advertisement may follow any full-screen one.
int AoaInterval();

/// The app starts needed for an app-open advertisement.
int Aoa_Condition_NumberOpenApp();
/// The finished mini-games needed for an interstitial.
int Inter_Condition_NumberFinishMiniGame();

}  // namespace rq::GameConfigLibrary

/*
 * Decides whether an advertisement may be shown by comparing elapsed time, play counts and
 * ownership with limits. The time rules share SecondsSince, and the limits that come from
 * GameConfigLibrary are asked for again on each call.
 */
#include "services/ads/rules/ads_conditions.h"

#include "economy/player/open_game_di.h"
#include "economy/player/tracking_di.h"
#include "services/ads/ads_manager.h"
#include "services/ads/rules/ads_di.h"
#include "services/remoteconfig/game_config_library.h"

namespace rq {
namespace {

using namespace DataSystem;

double SecondsSince(const auto& manager) {
  return AdsManager::CurrentRealTime() - manager.LastRealTimeEndShowSuccess();
}

}  // namespace

bool InterstitialConditionTime::CanShow() const {
  return SecondsSince(AdsManager::Interstitial()) >= GameConfigLibrary::InterInterval() &&
         SecondsSince(AdsManager::Rewarded()) >= GameConfigLibrary::InterIntervalFromRewarded();
}

// Wins and losses count alike: 2 wins and 1 loss meet a limit of 3.
bool InterConditionNumberFinishMiniGame::CanShow() const {
  return TrackingDI::GetTotalMiniGameNumberWin() + TrackingDI::GetTotalMiniGameNumberLose() >=
         GameConfigLibrary::Inter_Condition_NumberFinishMiniGame();
}

// The most recent show decides. With an interval of 30, an interstitial that ended 40 seconds ago
// and a rewarded one that ended 20 seconds ago give false.
bool AOAConditionTime::CanShow() const {
  const int interval = GameConfigLibrary::AoaInterval();
  return SecondsSince(AdsManager::Interstitial()) >= interval && SecondsSince(AdsManager::Rewarded()) >= interval &&
         SecondsSince(AdsManager::AppOpen()) >= interval;
}

bool AOAConditionNumberTimeOpenGame::CanShow() const {
  return OpenGame::OpenGameDI::NumberOfTimeOpenGame() >= GameConfigLibrary::Aoa_Condition_NumberOpenApp();
}

bool AdsConditionNumberTimeOpenGame::CanShow() const {
  return OpenGame::OpenGameDI::NumberOfTimeOpenGame() >= minNumberTimeOpenGame;
}

bool AdsConditionRemovedAdsForever::CanShow() const { return !Ads::AdsDI::IsRemovedAdsForever(); }

}  // namespace rq

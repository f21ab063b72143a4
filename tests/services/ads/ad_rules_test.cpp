/*
 * Checks when each ad format may show and what follows from showing it. The tests steer scripted
 * ad results and remote settings, boot the game, let time pass with Wait, and then ask AdsManager
 * or count log lines and recorded events. Steering a load has to come before the boot or visit
 * that should meet it. Waits come in pairs just short of and just past a limit, so their sum
 * matters.
 */
#include "economy/money/money_di.h"
#include "economy/player/open_game_di.h"
#include "economy/player/tracking_di.h"
#include "economy/player/ue_history.h"
#include "engine/gui/text.h"
#include "engine/host/application.h"
#include "services/ads/ads_manager.h"
#include "services/ads/rules/ads_di.h"
#include "services/services_test.h"
#include "ui/windows/window.h"

namespace rq {
namespace {

using namespace DataSystem;
using Norvo::UserEventHistorySystem::UEHistory::GetTotalAmount;

class AdRulesTest : public ServicesTest {
 protected:
  static bool InterstitialAllowed() { return AdsManager::Interstitial().IsEnoughConditionShow(); }

  // One step runs while paused, so the game lives through a paused frame before it resumes.
  void PauseAndResume() {
    Application::SetPaused(PauseReason::Background, true);
    Step();
    Application::SetPaused(PauseReason::Background, false);
  }
};

TEST_F(AdRulesTest, InterstitialsNeedAFinishedGameAndKeepTheirDistance) {
  Steer("remoteConfig.values", "{inter_interval: 45}");
  BootAndLoad();
  EXPECT_EQ(AdsManager::Interstitial().Show().Result(), ShowInterstitialResult::NotEnoughCondition);
  EXPECT_EQ(log.Count("Not enough condition to show interstitial"), 1);
  // A lost game counts as a finished one, and this alone lifts the refusal above.
  TrackingDI::IncreaseMiniGameNumberLose(MiniGameId::quendle_trap);
  EXPECT_EQ(Await(AdsManager::Interstitial().Show()), ShowInterstitialResult::Skipped);
  // The steered interval is 45 seconds: after 44.9 the ad is still refused, after 45.1 it is
  // allowed.
  Wait(44.9);
  EXPECT_FALSE(InterstitialAllowed());
  Wait(0.2);
  EXPECT_TRUE(InterstitialAllowed());

  // A rewarded ad also holds interstitials back, for 20 seconds, although their own interval has
  // already passed.
  Await(AdsManager::Rewarded().Show());
  Wait(19.9);
  EXPECT_FALSE(InterstitialAllowed());
  Wait(0.2);
  EXPECT_TRUE(InterstitialAllowed());
  // The refused attempt and the rewarded ad are not counted as watched interstitials.
  EXPECT_EQ(GetTotalAmount("watch_inter_ads"), 1);
}

TEST_F(AdRulesTest, RemovingAdsLeavesOnlyRewardedOnes) {
  Boot();
  // A won game and a second launch meet the other conditions, so that only the removal decides the
  // results below.
  TrackingDI::IncreaseMiniGameNumberWin(MiniGameId::rovat_crazy);
  OpenGame::OpenGameDI::SetNumberOfTimeOpenGame(2);
  using enum Norvo::AdsSystem::AdsFormat;
  // The second pass, with removal lifted, proves that the refusals in the first came from nothing
  // else.
  for (const bool removed : {true, false}) {
    Ads::AdsDI::SetRemovedAdsForeverStatus(removed);
    for (const auto format : {Interstitial, AppOpen, Banner, MRec}) {
      EXPECT_EQ(AdsManager::Of(format).IsEnoughConditionShow(), !removed) << EnumName(format);
    }
    EXPECT_TRUE(AdsManager::Rewarded().IsEnoughConditionShow());
  }
}

TEST_F(AdRulesTest, AppOpenShowsAtTheSecondLaunchAndOnAResumeAfterItsInterval) {
  Boot();
  OpenGame::OpenGameDI::SetNumberOfTimeOpenGame(2);
  Wait(10);
  EXPECT_EQ(log.Count("show AppOpen"), 1);
  // This resume comes too soon after the launch ad; 15 more seconds are enough for the next one.
  PauseAndResume();
  EXPECT_EQ(log.Count("Not enough condition to show appOpen"), 1);
  Wait(15);
  PauseAndResume();
  // The total includes the ad shown at launch.
  EXPECT_EQ(log.Count("[MAX] show AppOpen"), 2);
}

TEST_F(AdRulesTest, AppOpenGivesUpAtLaunchAndWaitsOutAnotherAdOnResume) {
  // With both load scripts empty no app open ad becomes ready, and the launch attempt ends in its
  // timeout.
  Steer("max.load.AppOpen", "[]");
  Steer("admob.load.AppOpen", "[]");
  BootAndLoad();
  Wait(12);
  EXPECT_EQ(log.Count("Auto Show AppOpenAds When Open App Timeout"), 1);

  // Not awaited yet, so the pause and resume happen while the rewarded ad is still showing.
  const auto show = AdsManager::Rewarded().Show();
  PauseAndResume();
  Await(show);
  // The refusal message contains this text too, so zero means the conditions have not even been
  // checked; that happens shortly after the other ad ends.
  EXPECT_EQ(log.Count("to show appOpen"), 0);
  Wait(0.3);
  EXPECT_EQ(log.Count("Not enough condition to show appOpen"), 1);
}

TEST_F(AdRulesTest, TheBannerIsAskedForUntilItHasShownOnce) {
  Steer("max.load.Banner", "[NoFill]");
  BootAndLoad();
  std::vector<std::string> reasons;
  AdsManager::Banner().PhaseEvents().onAfterShow.Subscribe(
      [&](const Norvo::AdsSystem::Core::AdsEventDataBase& show) { reasons.push_back(*show.Reason()); });
  for (int visit = 0; visit < 3; ++visit) {
    LoadScene("objects: [{name: Hub, AutoShowBannerAds: {}}]");
    Wait(1);
    // Steered after the first visit, so that visit meets NoFill and the second gets a banner. The
    // third asks for nothing, which leaves two reasons and one error.
    Steer("max.load.Banner", "[Loaded]");
  }
  EXPECT_THAT(reasons, testing::ElementsAre("auto_show", "auto_show"));
  EXPECT_EQ(log.TakeErrors().size(), 1U);
}

TEST_F(AdRulesTest, AnMRecTakesTheBannersPlaceWhileItsWindowIsOpen) {
  BootAndLoad("{}", "{name: Settings, active: false, Canvas: {}, Window: {}, AutoShowMRecAds: {}}");
  const auto window = Find<Norvo::WindowSystem::Window>("Settings");
  Await(AdsManager::Banner().Show());
  window->Open();
  Wait(1);
  EXPECT_TRUE(AdsManager::MRec().IsAnyShowing());
  EXPECT_FALSE(AdsManager::Banner().IsAnyShowing());
  window->Close();
  // Closing the window hides the MRec and brings the banner back without another Show call.
  EXPECT_FALSE(AdsManager::MRec().IsAnyShowing());
  EXPECT_TRUE(AdsManager::Banner().IsAnyShowing());

  window->Open();
  // On reopening, the MRec is still absent after 1.4 seconds and present after 1.6.
  Wait(1.4);
  EXPECT_FALSE(AdsManager::MRec().IsAnyShowing());
  Wait(0.2);
  EXPECT_TRUE(AdsManager::MRec().IsAnyShowing());
}

TEST_F(AdRulesTest, TheCoinButtonPaysOnlyForAFinishedAdAndAFailureIsToasted) {
  BootAndLoad("{}", "{name: Canvas, Canvas: {}, children: [{template: templates/ads/coin_bonus_button.yaml}]}");
  const auto toasted = [] {
    return std::ranges::any_of(Scenes::FindAll<Text>(),
                               [](Ref<Text> text) { return text->GetText().starts_with("Ads not available"); });
  };
  struct Case {
    const char* script;
    int coins;
    bool toast;
  };
  // The rows share this starting amount, so their coins add up: the 50 in the failed row is the
  // previous row's reward, with nothing new paid.
  const Decimal before = Money::MoneyDI::Coin().Amount();
  for (const Case& each :
       {Case{"[Closed]", 0, false}, {"[Reward, Closed]", 50, false}, {"[DisplayFailed]", 50, true}}) {
    SCOPED_TRACE(each.script);
    Steer("max.show.Rewarded", each.script);
    player->TapNow("Coin Bonus Button");
    // The second tap comes at once and must not earn a second reward: the rewarded row expects 50,
    // not 100.
    player->TapNow("Coin Bonus Button");
    Wait(1.2);
    EXPECT_EQ(Money::MoneyDI::Coin().Amount(), before + each.coins);
    EXPECT_EQ(toasted(), each.toast);
    Wait(4);
  }
  // Of the three rows, only the one with a reward counts as watched.
  EXPECT_EQ(GetTotalAmount("watch_rewarded_ads"), 1);
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("AnalyticsManager - Parameter value cannot null: where",
                                                     testing::HasSubstr("show failed")));
}

}  // namespace
}  // namespace rq

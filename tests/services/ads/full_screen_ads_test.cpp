/*
 * Drives full-screen advertisements through AdsManager against simulated networks and checks the
 * results, events and log lines of a show. A test writes a script of reports, boots the scene,
 * starts a show and advances time until the returned token finishes. A script has to be in place
 * before the load or show that reads it, so some are written before booting and others between
 * shows. The parameterised suites repeat their tests for AppLovin and Admob, one at a time; the
 * AdsManagerTest cases look at selection, start-up, the single instance and details of one
 * network.
 */
#include <thread>

#include "engine/host/application.h"
#include "services/ads/admob/admob_ads_service.h"
#include "services/ads/ads_manager.h"
#include "services/ads/fake/fake_ads_service.h"
#include "services/services_test.h"

namespace rq::Norvo::AdsSystem {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* kNoRules = "{Ads Manager: {AdsManager: {interstitial: {listCondition: []}}}}";

struct Network {
  // One network goes by three spellings: object is its scene object and its entry in
  // listAdsService, id starts its error lines, and setting starts its script keys. For AppLovin
  // these are AppLovin, applovin and max, so they cannot be swapped.
  std::string object, id, setting;
};

// GoogleTest finds this by argument-dependent lookup, and PrintToStringParamName turns its output
// into the suffix of the test name. The id must therefore be unique and hold nothing but letters,
// digits or underscores.
void PrintTo(const Network& network, std::ostream* out) { *out << network.id; }

/// Each test runs with one real network alone, and without the game's rules.
class NetworkTest : public ServicesTest, public testing::WithParamInterface<Network> {
 protected:
  void BootNetwork() {
    // Automatic app open advertisements are off so that they cannot occupy the screen while a test
    // runs its own show.
    BootAndLoad("{Auto Show App Open Ads: {active: false}, Ads Manager: {AdsManager: {listAdsService: [" +
                GetParam().object + "], interstitial: {listCondition: []}, appOpen: {listCondition: []}}}}");
  }
  void Script(const std::string& key, const std::string& steps) { Steer(GetParam().setting + "." + key, steps); }
  std::string ErrorLine(const std::string& text) { return GetParam().id + " " + text + ". Ads Placement: default"; }
};

TEST_P(NetworkTest, RewardIsGrantedOnlyWhenEarnedAndEveryShowEndsOnce) {
  using enum ShowRewardedResult;
  struct Case {
    const char* script;
    ShowRewardedResult result;
    const char* events;
    // Null means that the case must log no error. A second close is an error where the first has
    // already ended the show, as after a reward, but is absorbed while the first still waits for
    // one.
    const char* error = nullptr;
  };
  // Numbers in a script are pauses in seconds. A close without a reward is held for a short while:
  // a reward 0.5 s later still makes the show Finished, one after 1 s is too late. A show that
  // lasts long enough counts as earned without a reward report, which separates 29.9 s from 29.6
  // s. The earned event waits for the close, so a display failure after a reward gives "failed
  // ended" with no "earned".
  const Case cases[] = {
      {"[Displayed, 1, Reward, Closed]", Finished, "displayed earned closed ended "},
      {"[Closed, 0.5, Reward]", Finished, "earned closed ended "},
      {"[10, Closed]", Skipped, "closed ended "},
      {"[Closed, 1, Reward]", Skipped, "closed ended "},
      {"[29.6, Closed]", Skipped, "closed ended "},
      {"[29.9, Closed]", Finished, "earned closed ended "},
      {"[Closed, Closed]", Skipped, "closed ended "},
      {"[Closed, Reward, Closed]", Finished, "earned closed ended "},
      {"[Reward, Reward, Closed, Closed]", Finished, "earned closed ended ",
       "cannot SetAdsClosed because AdsStatus is not Showing"},
      {"[Reward, DisplayFailed]", Failed, "failed ended ", "show failed: Could not be displayed"},
      {"[Closed, 0.2, DisplayFailed, 0.2, Reward]", Failed, "failed ended ", "show failed: Could not be displayed"},
  };
  BootNetwork();
  auto& rewarded = AdsManager::Rewarded();
  std::string events;
  rewarded.Events().onDisplayed.Subscribe([&] { events += "displayed "; });
  rewarded.Events().onDisplayFailed.Subscribe([&] { events += "failed "; });
  rewarded.Events().onEarnedReward.Subscribe([&] { events += "earned "; });
  rewarded.Events().onClosed.Subscribe([&] { events += "closed "; });
  rewarded.PhaseEvents().onAfterShow.Subscribe([&] { events += "ended "; });

  for (const Case& each : cases) {
    SCOPED_TRACE(each.script);
    Script("show.Rewarded", each.script);
    EXPECT_EQ(Await(rewarded.Show("here", "why")), each.result);
    // The shown advertisement is used up, and the next case needs a new one; 3.6 s is enough for
    // it to load.
    EXPECT_FALSE(rewarded.IsAnyReady());
    Wait(3.6);
    EXPECT_TRUE(rewarded.IsAnyReady());
    EXPECT_EQ(std::exchange(events, ""), each.events);
    std::vector<std::string> errors;
    if (each.error) errors.push_back(ErrorLine(std::string("rewarded ads ") + each.error));
    EXPECT_EQ(log.TakeErrors(), errors);
  }
}

// An interstitial that ends as Skipped counts as a success and sets the success time. A failed one
// moves LastRealTimeEndShow and leaves the success time as it was.
TEST_P(NetworkTest, ShownFormatsMapTheirResultsAndStampOnlySuccess) {
  BootNetwork();
  auto& interstitial = AdsManager::Interstitial();
  EXPECT_EQ(interstitial.LastRealTimeEndShowSuccess(), -999);
  EXPECT_EQ(Await(AdsManager::AppOpen().Show()), ShowAppOpenResult::Success);
  EXPECT_EQ(Await(interstitial.Show()), ShowInterstitialResult::Skipped);
  const double success = Time::RealNow();
  EXPECT_EQ(interstitial.LastRealTimeEndShowSuccess(), success);

  // The clock has to move, or the failure would carry the same time as the success and the last
  // checks could not tell them apart.
  Wait(4);
  Script("show.Interstitial", "[DisplayFailed]");
  EXPECT_EQ(Await(interstitial.Show()), ShowInterstitialResult::Failed);
  EXPECT_EQ(interstitial.LastRealTimeEndShowSuccess(), success);
  EXPECT_EQ(interstitial.LastRealTimeEndShow(), Time::RealNow());
  EXPECT_THAT(log.TakeErrors(), ElementsAre(ErrorLine("interstitial ads show failed: Could not be displayed")));
}

TEST_P(NetworkTest, AShowThatThrowsFailsOnTheSpotWithoutTheOverlay) {
  Script("show.Interstitial", "[Throw]");
  BootNetwork();
  std::vector<ValidateInterstitialResult> validated;
  AdsManager::Interstitial().PhaseEvents().onAfterValidate.Subscribe(
      [&](const OnAfterValidateData<InterstitialFormat>& data) { validated.push_back(data.validateResult); });

  // Result is read without Await: the failure has to be there when Show returns, with no frame run
  // in between.
  EXPECT_EQ(AdsManager::Interstitial().Show().Result(), ShowInterstitialResult::Failed);
  EXPECT_THAT(validated, ElementsAre(ValidateInterstitialResult::SuccessButFailedOnShow));
  EXPECT_FALSE(AdsManager::IsShowingAnyFullScreenAds());
  EXPECT_FALSE(Find("Showing Ads Overlay UI")->IsActive());
  EXPECT_EQ(log.TakeExceptions().size(), 1U);
}

TEST_P(NetworkTest, AFailedLoadStaysFailedUntilTheLoopTriesAgain) {
  // The Loaded after NoFill comes too late: the status has left Loading, so it is refused with an
  // error and the placement stays failed.
  Script("load.Interstitial", "[NoFill, Loaded]");
  BootNetwork();
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre(ErrorLine("interstitial ads load failed: No fill"),
                          ErrorLine("interstitial ads cannot SetAdsLoaded because AdsStatus is not Loading")));
  Script("load.Interstitial", "[Loaded]");
  // The new script alone makes nothing ready; the retry that reads it comes between 9 and 10 s
  // later.
  Wait(9);
  EXPECT_FALSE(AdsManager::Interstitial().IsReady("default"));
  Wait(1);
  EXPECT_TRUE(AdsManager::Interstitial().IsReady("default"));
}

TEST_P(NetworkTest, ASilentShowBlocksOthersUntilItsNetworkIsGoneAndThenLateReportsDoNothing) {
  // Twenty seconds pass before the first report. The network is destroyed after 15 and the test
  // then waits 15 more, so the late reports have had their chance to be counted.
  Script("show.Rewarded", "[20, Displayed, Paid, Reward, Closed]");
  BootNetwork();
  int reports = 0;
  AdsManager::Events().onAdsPaid.Subscribe([&] { ++reports; });
  AdsManager::Rewarded().Events().onDisplayed.Subscribe([&] { ++reports; });
  const auto silent = AdsManager::Rewarded().Show();
  Wait(15);
  EXPECT_TRUE(Find("Showing Ads Overlay UI")->IsActive());
  EXPECT_EQ(AdsManager::Interstitial().Show().Result(), ShowInterstitialResult::Pending);
  EXPECT_EQ(log.Count("Another ads is showing"), 1);
  EXPECT_FALSE(silent.IsFinished());

  Destroy(Find(GetParam().object));
  EXPECT_EQ(Await(silent), ShowRewardedResult::Failed);
  Wait(15);
  EXPECT_EQ(reports, 0);
  EXPECT_EQ(AdsManager::Rewarded().Show().Result(), ShowRewardedResult::NoAdsServiceReady);
}

TEST_P(NetworkTest, ANetworkThatThrowsWhileStartingIsDropped) {
  Script("start", "Throw");
  BootNetwork();
  // The exception counts as an answer, so start-up finishes with an empty list instead of waiting
  // for a network that will not come.
  EXPECT_TRUE(AdsManager::WaitInitialized().IsFinished());
  EXPECT_THAT(AdsManager::ListAdsService(), IsEmpty());
  EXPECT_THAT(log.TakeErrors(), ElementsAre("AdsService " + GetParam().id + " init failed -> remove"));
  EXPECT_EQ(log.TakeExceptions().size(), 1U);
}

/// Runs frames as the desktop host does, without waiting for the stand-ins' thread, so that reports race with them.
class NetworkThreadedTest : public NetworkTest {
 protected:
  // The condition is tested before a tick, so one that already holds runs no frame. There is no
  // time limit: a condition that never comes true hangs the test.
  static void RaceUntil(const std::function<bool()>& condition) {
    while (!condition()) {
      Application::Tick(0.05);
      std::this_thread::yield();
    }
  }
};

TEST_P(NetworkThreadedTest, RepeatedAndDisorderedReportsEndEachShowOnce) {
  Steer("latency", "0");
  Script("load.Rewarded", "[Loaded, 0.05, Loaded, 0.05, NoFill]");
  BootNetwork();
  auto& rewarded = AdsManager::Rewarded();
  int ended = 0;
  int earned = 0;
  int finished = 0;
  rewarded.PhaseEvents().onAfterShow.Subscribe([&] { ++ended; });
  rewarded.Events().onEarnedReward.Subscribe([&] { ++earned; });
  const char* const scripts[] = {"[Reward, Closed, Closed, Displayed, Paid, 0.05, Reward]",
                                 "[Closed, 0.75, Reward, 0.05, Closed, Paid]",
                                 "[Displayed, Closed, 0.8, DisplayFailed]"};
  // Sixty shows run each of the three scripts 20 times. In the second, the reward comes 0.75 s
  // after the close, between the 0.5 s that finishes and the 1 s that is skipped in the table
  // above, so the number of finished shows may vary.
  constexpr int kShows = 60;
  for (int i = 0; i < kShows; ++i) {
    Script("show.Rewarded", scripts[i % 3]);
    RaceUntil([&] { return rewarded.IsAnyReady(); });
    const auto show = rewarded.Show("here", "why");
    RaceUntil([&] { return show.IsFinished(); });
    finished += show.Result() == ShowRewardedResult::Finished;
  }
  Wait(1);
  EXPECT_EQ(ended, kShows);
  // Keeps the next check from passing on 0 == 0.
  EXPECT_GT(finished, 0);
  EXPECT_EQ(earned, finished);
  // How many reports are refused depends on the race, so the test asks just that a logged error
  // concerns rewarded ads; an empty log passes too.
  EXPECT_THAT(log.TakeErrors(), testing::Each(HasSubstr(" rewarded ads ")));
}

TEST_P(NetworkThreadedTest, ABannerHiddenAsItLoadsStaysHidden) {
  Steer("latency", "0");
  BootNetwork();
  for (int i = 0; i < 40; ++i) {
    const std::string name = std::to_string(i);
    // A fresh placement makes the banner load anew in this round; a name used before would be
    // loaded already.
    AdsManager::ListAdsService().front()->Banner().AddPlacement(name, "unit-" + name);
    const auto show = AdsManager::Banner().Show(name);
    // Hides after 0 to 3 frames, to vary the moment relative to the load. For i = 6 the counter
    // starts at 2, gives false twice and true on the third test, so two frames run.
    int frames = i % 4;
    RaceUntil([&] { return frames-- == 0; });
    AdsManager::Banner().Hide(name);
    RaceUntil([&] { return show.IsFinished(); });
    EXPECT_EQ(show.Result(), ShowBannerResult::Success);
    EXPECT_FALSE(AdsManager::Banner().IsAnyShowingOrWillShow());
  }
  Step();
}

const auto kNetworks = testing::Values(Network{"AppLovin", "applovin", "max"}, Network{"Admob", "admob", "admob"});
INSTANTIATE_TEST_SUITE_P(Each, NetworkTest, kNetworks, testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Each, NetworkThreadedTest, kNetworks, testing::PrintToStringParamName());

using AdsManagerTest = ServicesTest;

TEST_F(AdsManagerTest, SelectionTakesTheFirstReadyAndLoadsThoseBeforeIt) {
  Steer("max.load.Interstitial", "[Throw]");
  BootAndLoad(kNoRules);
  AdsManager::GetAdsService("applovin")->Interstitial().AddPlacement("second", "max-second");
  AdsManager::GetAdsService("applovin")->Interstitial().AddPlacement("keyless", " ");
  // An empty script is a load that gets no answer, so AppLovin stays unready and the selection has
  // to go on to Admob.
  Steer("max.load.Interstitial", "[]");
  log.TakeExceptions();
  TakeLines("");
  std::optional<OnAfterShowData<InterstitialFormat>> ended;
  AdsManager::Interstitial().PhaseEvents().onAfterShow.Subscribe(
      [&](const OnAfterShowData<InterstitialFormat>& data) { ended = data; });

  EXPECT_EQ(AdsManager::Interstitial().Show("unknown").Result(), ShowInterstitialResult::NoAdsServiceReady);
  EXPECT_EQ(ended->adsServiceIdShowed, "");
  const auto show = AdsManager::Interstitial().Show("hub", "");
  // The network passed over is asked to load its placements for a later show. The one whose unit
  // is a blank is left out.
  EXPECT_THAT(TakeLines("[MAX] "), ElementsAre("load Interstitial max-interstitial", "load Interstitial max-second"));
  EXPECT_EQ(Await(show), ShowInterstitialResult::Skipped);
  EXPECT_EQ(ended->adsServiceIdShowed, "admob");
  EXPECT_EQ(ended->Where(), "hub");
  EXPECT_EQ(ended->Reason(), std::nullopt);
}

TEST_F(AdsManagerTest, MaxReportsReachOnlyTheirOwnAdUnit) {
  Steer("max.load.Interstitial", "[]");
  BootAndLoad();
  auto& service = AdsManager::GetAdsService("applovin")->Interstitial();
  EXPECT_TRUE(service.AddPlacement("second", "max-second"));
  EXPECT_FALSE(service.AddPlacement("second", "other"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Cannot add interstitial placement because exist: second"));
  // The default placement is still waiting for its answer when "second" gets Loaded, so a report
  // matched by network alone would make the wrong one ready.
  Steer("max.load.Interstitial", "[Loaded]");
  service.Load("second");
  Wait(1);
  EXPECT_TRUE(service.IsReady("second"));
  EXPECT_FALSE(service.IsReady("default"));
}

TEST_F(AdsManagerTest, StartUpWaitsForEveryNetworkAndSkipsNullEntries) {
  // Silent means that Admob gives no answer to its start. Until it does, or is gone, AppLovin may
  // not load either, which is why the MAX load count is 0.
  Steer("admob.start", "Silent");
  BootAndLoad("{Ads Manager: {AdsManager: {listAdsService: [~, AppLovin, Admob], rewarded: {listCondition: [~]}}}}");
  EXPECT_FALSE(AdsManager::WaitInitialized().IsFinished());
  EXPECT_EQ(log.Count("[MAX] load"), 0);

  Destroy(Find("Admob"));
  Wait(2);
  EXPECT_TRUE(AdsManager::IsInitialized());
  EXPECT_EQ(Await(AdsManager::Rewarded().Show()), ShowRewardedResult::Finished);
  EXPECT_THAT(log.TakeErrors(), ElementsAre("There is null ads service in the list", HasSubstr("init failed -> remove"),
                                            "There is null rewarded condition in the list"));
}

TEST_F(AdsManagerTest, TheFirstInstanceOutlivesScenesAndDuplicates) {
  BootAndLoad();
  const auto first = AdsManager::Instance();
  // The second boot brings another manager, which has to give way to the first. One
  // ads_reward_complete in the log shows that the show was not reported twice.
  BootAndLoad();
  EXPECT_EQ(Scenes::FindAll<AdsManager>(), std::vector{first});
  EXPECT_EQ(Await(AdsManager::Rewarded().Show()), ShowRewardedResult::Finished);
  EXPECT_EQ(log.Count("event ads_reward_complete"), 1);
  EXPECT_EQ(AdsManager::GetAdsService<AdsServices::Admob::AdmobAdsService>()->ServiceId(), "admob");
  EXPECT_THROW(AdsManager::GetAdsService<AdsServices::Fake::FakeAdsService>("admob"), InvalidCastError);
}

TEST_F(AdsManagerTest, AdmobInTestModeUsesSampleUnitsAndFailsOddLoads) {
  Steer("admob.load", "{Interstitial: [Empty], AppOpen: [LoadedWithError]}");
  Boot("{Admob: {AdmobAdsService: {enableTestMode: true}}}");
  std::vector<std::optional<int>> codes;
  const auto note = [&](const AdsCellEventErrorDataBase& data) { codes.push_back(data.errorCode); };
  AdsManager::Interstitial().Events().onLoadFailed.Subscribe(note);
  AdsManager::AppOpen().Events().onLoadFailed.Subscribe(note);
  Wait(2);
  // A load answered with nothing has no code to pass on. One that comes with an error as well as
  // an advertisement fails with that error's code, 1.
  EXPECT_THAT(codes, ElementsAre(std::nullopt, 1));
  EXPECT_EQ(log.TakeErrors().size(), 2U);
  EXPECT_THAT(TakeLines("[AdMob] load "),
              ElementsAre("Interstitial admob-sample-interstitial", "Rewarded admob-sample-rewarded",
                          "AppOpen admob-sample-app-open"));
  EXPECT_THAT(AdsManager::GetAdsService("admob")->Native().GetListPlacement(), IsEmpty());
}

TEST_F(AdsManagerTest, AdmobAnswersToACellThatIsGoneDoNothing) {
  // The late Loaded comes 2 s after the failure, and the payment 2 s after the first close. The
  // final wait of 3 s covers both.
  Steer("admob.load.Interstitial", "[NoFill, 2, Loaded]");
  Steer("admob.show.Interstitial", "[Displayed, 1, Closed, 2, Paid, Closed]");
  Boot("{Ads Manager: {AdsManager: {listAdsService: [Admob], interstitial: {listCondition: []}}}}");
  ASSERT_TRUE(WaitUntil([&] { return log.Count("load failed") > 0; }, 5));
  int loaded = 0;
  int paid = 0;
  AdsManager::Interstitial().Events().onLoaded.Subscribe([&] { ++loaded; });
  AdsManager::Events().onAdsPaid.Subscribe([&] { ++paid; });

  // The failed cell is replaced; its late "loaded" must not reach anything.
  Steer("admob.load.Interstitial", "[Loaded]");
  AdsManager::Interstitial().Load("default");
  ASSERT_TRUE(WaitUntil([] { return AdsManager::Interstitial().IsAnyReady(); }, 1));
  EXPECT_EQ(Await(AdsManager::Interstitial().Show()), ShowInterstitialResult::Skipped);
  // The shown cell is dropped; the payment and second close that its advertisement reports later are lost with it.
  Wait(3);
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(paid, 0);
  EXPECT_THAT(log.TakeErrors(), ElementsAre("admob interstitial ads load failed: No fill. Ads Placement: default"));
}

TEST_F(AdsManagerTest, TheTestCardPausesTheApplicationForTwoSecondsAndThenRewards) {
  Steer("max.show.Rewarded", "[Displayed, Card, Reward, Closed]");
  BootAndLoad();
  const auto show = AdsManager::Rewarded().Show();
  ASSERT_TRUE(WaitUntil(Application::IsPaused, 1));
  // 1.9 s and then 0.2 s more enclose the two-second mark; the pause has to end by itself between
  // them.
  Wait(1.9);
  EXPECT_TRUE(Application::IsPaused());
  EXPECT_TRUE(Scenes::FindObject("Test Ad Card"));
  Wait(0.2);
  EXPECT_FALSE(Application::IsPaused());
  EXPECT_FALSE(Scenes::FindObject("Test Ad Card"));
  EXPECT_EQ(show.Result(), ShowRewardedResult::Finished);
}

}  // namespace
}  // namespace rq::Norvo::AdsSystem

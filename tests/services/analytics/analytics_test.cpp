/*
 * Checks that analytics calls reach the configured back ends, and that bad input or a broken back
 * end is reported without stopping the rest. Tests boot the scene, wait for start-up, since calls
 * made earlier are refused, and then read the lines that Firebase, AppsFlyer or the engine back
 * end logged. BrokenService and its suites cover start-ups that throw, are cancelled or never
 * answer. The later tests begin with money changes and shown advertisements and follow them to the
 * resulting events.
 */
#include "economy/money/money_di.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_log_event_library.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/analytics_service.h"
#include "services/analytics/analytics_set_user_property.h"
#include "services/analytics/user_property.h"
#include "services/service_waits.h"
#include "services/services_test.h"

namespace rq::Norvo::AnalyticsSystem {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
namespace MoneyDI = DataSystem::Money::MoneyDI;

// The engine back end comes first in the list, so its failure happens before Firebase gets its
// turn.
constexpr const char* kEngineThenFirebase =
    "{Analytics Manager: {EngineAnalyticsService: {}, AnalyticsManager: {listAnalyticsService: "
    "['.:EngineAnalyticsService', '.:FirebaseAnalyticsService']}}}";

class AnalyticsTest : public ServicesTest {
 protected:
  std::vector<std::string> TakeEvents() { return TakeLines("[Firebase] event "); }

  /// The first advertisements' events have been taken.
  void BootQuietly(const std::string& overrides = "{}") {
    BootAndLoad(overrides);
    TakeLines("");
  }
};

TEST_F(AnalyticsTest, WhatComesEarlyIsDroppedButAPropertyIsNotLost) {
  Boot();
  UserProperty<int> level("level", -1);
  AnalyticsManager::LogEvent("early");
  level.SetIfChanged(7);
  EXPECT_THAT(log.TakeErrors(), ElementsAre("AnalyticsManager not init success", "AnalyticsManager not init success"));
  EXPECT_EQ(Await(AnalyticsManager::Instance()->GetWaitTokenInit()), InitStatus::InitSuccess);

  // The value refused before start-up was not remembered, so 7 counts as a change and is sent; the
  // second 7 is not. Then 42 padded to four places gives 0042, and 7 is sent again because the
  // last value was 42.
  level.SetIfChanged(7);
  level.SetIfChanged(7);
  level.SetIfChanged_PadLeft(42, 4, '0');
  level.SetIfChanged_PadLeft(7, 0);
  EXPECT_THAT(TakeLines("[Firebase] "), ElementsAre("collection enabled true", R"(property level="7")",
                                                    R"(property level="0042")", R"(property level="7")"));
}

TEST_F(AnalyticsTest, MalformedEventsReachNoBackEnd) {
  BootQuietly();
  AnalyticsManager::LogEvent("");
  AnalyticsManager::LogEvent("e", "", 1);
  // One bad parameter rejects the whole event, "fine" included, and checking stops at the first:
  // "text" is reported, "unseen" is not.
  AnalyticsManager::LogEvent("e", ParameterList{{"fine", 1}, {"text", ""}, {"unseen", {}}});
  ParameterDictionary dictionary;
  dictionary.Add("nothing", {});
  AnalyticsManager::LogEvent("e", dictionary);
  // The refusal of a Boolean comes from Firebase and not from the manager. This event and the next
  // both carry one, yet the expected list holds a single message for the two.
  AnalyticsManager::LogEvent("e", "flag", true);
  AnalyticsManager::LogEvent("e", ParameterList{{"fine", 1}, {"flag", true}});
  EXPECT_FALSE(AnalyticsManager::SetUserProperty("p", ""));
  EXPECT_THAT(log.TakeErrors(), ElementsAre("AnalyticsManager - Event name cannot empty",
                                            "AnalyticsManager - Parameter name cannot empty",
                                            "AnalyticsManager - Parameter string value cannot empty: text",
                                            "AnalyticsManager - Parameter value cannot null: nothing",
                                            "FirebaseAnalyticsServices do not support valueType: Boolean",
                                            "AnalyticsManager - UserProperty value cannot empty: p"));
  EXPECT_THAT(TakeLines("[Firebase]"), IsEmpty());
}

TEST_F(AnalyticsTest, ABackEndThatThrowsDoesNotKeepAnEventFromTheNext) {
  Boot(kEngineThenFirebase);
  Await(AnalyticsManager::Instance()->GetWaitTokenInit());
  TakeLines("");
  // 1 << 40 is 1099511627776, too big for 32 bits, so a narrowing on the way would show in the
  // logged line.
  AnalyticsManager::LogEvent("both", ParameterList{{"a", std::int64_t{1} << 40}, {"b", 0.5F}});
  // The repeated name makes the engine back end throw, while Firebase takes both values.
  AnalyticsManager::LogEvent("twice", ParameterList{{"a", 1}, {"a", "x"}});
  EXPECT_THAT(TakeLines("["),
              ElementsAre("Engine Analytics] event both a=1099511627776 b=0.5",
                          "Firebase] event both a=1099511627776 b=0.5", R"(Firebase] event twice a=1 a="x")"));
  EXPECT_EQ(log.TakeExceptions().size(), 1U);
}

struct BrokenService final : AnalyticsService {
  void Describe(Fields& fields) override {
    fields("throws", throws);
    fields("silent", silent);
  }
  WaitToken<> Initialize() override {
    if (throws) throw Error("Broken");
    // A default token stays open, while a cancelled one is finished already. The first therefore
    // fails by the time limit and the second without waiting for it.
    return silent ? WaitToken<>() : WaitToken<>::CreateCanceled();
  }
  void LogEvent(const std::string&, const ParameterList&) override {}
  void SetUserProperty(const std::string&, const std::string&) override {}

  bool throws = false;
  bool silent = false;  ///< Never answers.
};

class BrokenStartTest : public ServicesTest, public testing::WithParamInterface<const char*> {};

TEST_P(BrokenStartTest, EndsInInitFailed) {
  Types::Register<BrokenService>("BrokenService");
  Boot(std::string("{Analytics Manager: {") + GetParam() + "}}");
  EXPECT_EQ(Await(AnalyticsManager::Instance()->GetWaitTokenInit()), InitStatus::InitFailed);
  // Depending on the case, the failure is logged as an error or as an exception, so the two counts
  // are added and must give one.
  EXPECT_EQ(log.TakeErrors().size() + log.TakeExceptions().size(), 1U);
  // A failed start is final: a second Init is refused with a message.
  AnalyticsManager::Instance()->Init();
  EXPECT_EQ(log.Count("AnalyticsManager init failed before"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Analytics, BrokenStartTest,
    testing::Values("AnalyticsManager: {listAnalyticsService: [., ~]}",
                    "BrokenService: {throws: true}, AnalyticsManager: {listAnalyticsService: ['.:BrokenService']}",
                    "BrokenService: {}, AnalyticsManager: {listAnalyticsService: ['.:BrokenService']}"));

using SilentStartTest = ServicesTest;

TEST_F(SilentStartTest, ABackEndThatNeverStartsFailsTheStartUpInTime) {
  Types::Register<BrokenService>("BrokenService");
  Boot(
      "{Analytics Manager: {BrokenService: {silent: true}, AnalyticsManager: {listAnalyticsService: "
      "['.:BrokenService']}}}");
  const auto init = AnalyticsManager::Instance()->GetWaitTokenInit();
  // One second before the limit the start must still be open; it then fails instead of hanging.
  Wait(kStartUpSeconds - 1);
  EXPECT_FALSE(init.IsFinished());
  EXPECT_EQ(Await(init), InitStatus::InitFailed);
  EXPECT_EQ(log.Count("AnalyticsManager init failed: a service did not start in 10 s"), 1);
  log.TakeErrors();
}

TEST_F(AnalyticsTest, GameEventsFollowARefreshOfWhatHasChanged) {
  Boot();
  Await(AnalyticsManager::Instance()->GetWaitTokenInit());
  // Sends the 11 properties once, so the lines read after this hold just those that changed since.
  AnalyticsSetUserProperty::SetAll();
  EXPECT_EQ(TakeLines("[Firebase] property").size(), 11U);

  AnalyticsLogEventLibrary::WinRovat_Crazy(7);
  AnalyticsLogEventLibrary::LoseQuendle_IqTest(7);
  // The refresh goes out before the event, so plus_coin follows the coin and total_coin values of
  // 30.
  MoneyDI::Coin().Plus(30, "shop", "gift");
  MoneyDI::Coin().Minus(10, "shop", "buy");
  // With no "where" given, the parameter is null and the event is refused with an error.
  MoneyDI::Gem().Plus(1);
  EXPECT_THAT(TakeLines("[Firebase] "),
              ElementsAre(R"(event win_rovat_crazy level="007")", R"(event lose_quendle_iq_test max_point="7")",
                          R"(property coin="30")", R"(property total_coin="30")",
                          R"(event plus_coin where="shop" reason="gift" amount=30)",
                          R"(event minus_coin where="shop" reason="buy" amount=10)"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre("AnalyticsManager - Parameter value cannot null: where"));

  // 1 << 31 is 2147483648, one more than a signed 32-bit number holds. This leads to one exception
  // and no property line, and the event is still sent.
  MoneyDI::Coin().SetAmount(std::int64_t{1} << 31);
  AnalyticsLogEventLibrary::OpenApp();
  EXPECT_THAT(TakeLines("[Firebase] "), ElementsAre("event open_app"));
  EXPECT_EQ(log.TakeExceptions().size(), 1U);
}

TEST_F(AnalyticsTest, TheRewardedFunnelNamesItsPlacement) {
  Steer("admob.load.Rewarded", "[NoFill]");
  BootAndLoad();
  // The placement is "where" and "reason" joined by an underscore: jigsaw and multi_coin give
  // jigsaw_multi_coin. A load has neither, which leaves a bare underscore.
  EXPECT_THAT(TakeEvents(), Contains(R"(ads_reward_fail placement="_" errormsg="No fill")"));
  log.TakeErrors();
  // Keeps Admob without an answer, so AppLovin has to serve the first show and nothing is ready
  // for the last.
  Steer("admob.load.Rewarded", "[]");

  const auto show = AdsManager::Rewarded().Show("jigsaw", "multi_coin");
  // Comes while the first show is running, and adds neither a click nor a failure to the funnel.
  AdsManager::Rewarded().Show("ignored", "pending");
  Await(show);
  AdsManager::Rewarded().Show("jigsaw", "again");
  EXPECT_EQ(log.Count("[AppsFlyer] event af_rewarded_logicgame"), 2);
  EXPECT_EQ(log.Count("[AppsFlyer] event af_rewarded_displayed"), 1);
  EXPECT_THAT(TakeEvents(), ElementsAre(R"(ads_reward_click placement="jigsaw_multi_coin")",
                                        R"(ads_reward_show placement="jigsaw_multi_coin")",
                                        R"(ads_reward_complete placement="jigsaw_multi_coin")",
                                        R"(ads_reward_click placement="jigsaw_again")",
                                        R"(ads_reward_fail placement="jigsaw_again" errormsg="Unavailable")"));
}

TEST_F(AnalyticsTest, PaidImpressionsOfBothNetworksAreReported) {
  Steer("revenue", "0.00125");
  Steer("max.show.Interstitial", "[Paid, Closed]");
  Steer("admob.show.Interstitial", "[Paid, Closed]");
  BootQuietly("{Ads Manager: {AdsManager: {interstitial: {listCondition: []}}}}");
  // AppLovin serves the first show and has nothing loaded for the second, so Admob serves that
  // one.
  Await(AdsManager::Interstitial().Show());
  Await(AdsManager::Interstitial().Show());
  EXPECT_EQ(log.Count(R"(ad_impression_ovik ad_platform="AppLovin" ad_source="StandIn" )"
                      R"(ad_unit_name="admob-interstitial" ad_format="INTER" value=0.00125 currency="USD")"),
            1);
  // The space at the end keeps ad_impression_ovik out of the count.
  EXPECT_EQ(log.Count("event ad_impression "), 2);
  EXPECT_THAT(TakeLines("[AppsFlyer] revenue 0.00125 USD from StandIn through "),
              ElementsAre(R"(AppLovinMax ad_type="Interstitial" ad_unit="max-interstitial")",
                          R"(GoogleAdMob ad_type="INTER" ad_unit="admob-interstitial")"));
}

}  // namespace
}  // namespace rq::Norvo::AnalyticsSystem

/*
 * Follows remote config from the declared defaults to the fetched values, and breaks the way there
 * at one stage after another. A test steers what the SDK will answer, boots, and awaits a token
 * whose status tells how far the start-up got. Remote config needs Firebase to have started, while
 * analytics gets along without it. The fetched inter_interval is 45 and its default 30, so reading
 * it shows which of the two is in force.
 */
#include "services/analytics/analytics_manager.h"
#include "services/firebase/firebase_exception_utility.h"
#include "services/firebase/firebase_manager.h"
#include "services/remoteconfig/game_config_library.h"
#include "services/remoteconfig/remote_config_manager.h"
#include "services/services_test.h"

namespace rq::Norvo::RemoteConfigSystem {
namespace {

using FirebaseSystem::FirebaseManager;
using testing::ElementsAre;
using testing::ThrowsMessage;
using enum FetchConfigStatus;
using RemoteConfigTest = ServicesTest;

TEST_F(RemoteConfigTest, ValuesAreDefaultsUntilTheFetchAndFixedAfterIt) {
  Steer("remoteConfig.values", "{inter_interval: 45, game_config_id: b, aoa_interval: soon, on: true, part: 0.25}");
  Boot();
  // The default also fixes a key's type, so on and part need one before GetValue can read them as
  // bool and float.
  RemoteConfigManager::AddDefaultConfigCollection({{"on", false}, {"part", 1.0F}});
  EXPECT_EQ(GameConfigLibrary::InterInterval(), 30);
  EXPECT_EQ(Await(RemoteConfigManager::GetWaitTokenFetchConfig(3)), FetchSuccess);

  EXPECT_EQ(GameConfigLibrary::InterInterval(), 45);
  EXPECT_EQ(GameConfigLibrary::GameConfigId(), "b");
  EXPECT_EQ(GameConfigLibrary::InterIntervalFromRewarded(), 20);
  EXPECT_TRUE(RemoteConfigManager::GetValue<bool>("on"));
  EXPECT_EQ(RemoteConfigManager::GetValue<float>("part"), 0.25F);
  // The fetched soon is no number, so the default 20 stands. The second read gives the same
  // without another report, which is why one exception is expected for two calls.
  EXPECT_EQ(GameConfigLibrary::AoaInterval(), 20);
  EXPECT_EQ(GameConfigLibrary::AoaInterval(), 20);
  EXPECT_EQ(log.TakeExceptions().size(), 1U);

  // Result is read without running a frame, and the log holds a single fetch line: a call after a
  // success answers at once and does not fetch again.
  EXPECT_EQ(RemoteConfigManager::FetchConfig().Result(), FetchSuccess);
  EXPECT_THAT(TakeLines("[Remote Config] "), ElementsAre("fetch, cache expiry 60 min"));
}

TEST_F(RemoteConfigTest, MisuseIsReported) {
  Boot();
  EXPECT_THAT([] { RemoteConfigManager::GetValue<int>("game_config_id"); },
              ThrowsMessage<InvalidCastError>(
                  "Incorrect value type of key: game_config_id  -  The type declared in default is: String"));
  EXPECT_THAT([] { RemoteConfigManager::GetValue<int>("x"); },
              ThrowsMessage<KeyNotFoundError>("The default value has not been declared for this key: x"));
  EXPECT_FALSE(RemoteConfigManager::AddDefaultConfig("inter_interval", 1));
  EXPECT_FALSE(RemoteConfigManager::AddDefaultConfig("x", {}));
  EXPECT_EQ(GameConfigLibrary::InterInterval(), 30);
  EXPECT_THAT(log.TakeErrors(), ElementsAre("ConfigKey already exists in list default config: inter_interval",
                                            "Default config value cannot null: x"));
}

TEST_F(RemoteConfigTest, ASlowFetchTimesOutTheWaitAndStillCountsLater) {
  Steer("remoteConfig", "{status: Pending, values: {inter_interval: 45}}");
  Boot();
  const double start = Time::RealNow();
  // Giving up the wait does not end the fetch: the status is still Fetching, and the values may
  // yet arrive.
  EXPECT_EQ(Await(RemoteConfigManager::GetWaitTokenFetchConfig(3)), Fetching);
  EXPECT_NEAR(Time::RealNow() - start, 3.1, 0.05);
  EXPECT_EQ(GameConfigLibrary::InterInterval(), 30);
  Wait(3);
  EXPECT_THAT(log.TakeErrors(), ElementsAre("GameConfigManager.Init - Wait RemoteConfigManager fetch timeout"));

  Steer("remoteConfig.status", "Success");
  EXPECT_EQ(Await(RemoteConfigManager::GetWaitTokenFetchConfig()), FetchSuccess);
  EXPECT_EQ(GameConfigLibrary::InterInterval(), 45);
}

// One way to fail: steering is the YAML map laid under the suite's key, and line is a piece of
// text the log must then hold exactly once.
struct Failure {
  const char* steering;
  const char* line;
};

class FailureTest : public ServicesTest, public testing::WithParamInterface<Failure> {
 protected:
  void ExpectDefaultsAndTheLine() {
    EXPECT_EQ(GameConfigLibrary::InterInterval(), 30);
    // Counted before the taking, which removes the lines. The rest is discarded because TearDown
    // would fail on it.
    EXPECT_EQ(log.Count(GetParam().line), 1);
    log.TakeErrors();
    log.TakeExceptions();
  }

  FailureTest() { Steer("remoteConfig.values", "{inter_interval: 45}"); }
};

using FetchFailureTest = FailureTest;
class FirebaseThreadedFailureTest : public FailureTest {};

TEST_P(FetchFailureTest, LeavesTheDefaults) {
  Steer("remoteConfig", GetParam().steering);
  Boot();
  EXPECT_EQ(Await(RemoteConfigManager::GetWaitTokenFetchConfig()), FetchFailed);
  ExpectDefaultsAndTheLine();
}

INSTANTIATE_TEST_SUITE_P(RemoteConfig, FetchFailureTest,
                         testing::Values(Failure{"{fetch: Throw}", "throws, as sdk.remoteConfig.fetch"},
                                         Failure{"{fetch: Fault}", "faults, as sdk.remoteConfig.fetch"},
                                         Failure{"{fetch: Cancel}",
                                                 "FirebaseRemoteConfigService fetchTask is canceled"},
                                         Failure{"{status: Failure, failureReason: Throttled}",
                                                 "FirebaseRemoteConfig fetch failed: Throttled"},
                                         Failure{"{activate: Cancel}", "ActivateTask Canceled"}));

TEST_P(FirebaseThreadedFailureTest, StopsRemoteConfigButNotAnalytics) {
  Steer("firebase", GetParam().steering);
  Boot();
  EXPECT_EQ(Await(FirebaseManager::Instance()->GetWaitTokenInit()), InitStatus::InitFailed);
  EXPECT_EQ(FirebaseManager::App(), nullptr);
  EXPECT_EQ(Await(AnalyticsSystem::AnalyticsManager::Instance()->GetWaitTokenInit()), InitStatus::InitSuccess);
  EXPECT_EQ(Await(RemoteConfigManager::GetWaitTokenInit()), InitStatus::InitFailed);
  // Without Firebase the fetch is not even begun, hence NotFetch here and not the FetchFailed of
  // the suite above.
  EXPECT_EQ(Await(RemoteConfigManager::GetWaitTokenFetchConfig(1)), NotFetch);
  ExpectDefaultsAndTheLine();
}

INSTANTIATE_TEST_SUITE_P(Firebase, FirebaseThreadedFailureTest,
                         testing::Values(Failure{"{dependencies: UnavailableOutdated}",
                                                 "failed: DependencyStatus is not available"},
                                         Failure{"{check: Throw}", "failed: DependencyStatus is not available"},
                                         Failure{"{check: Fault}", "task is faulted: The stand-in faults"},
                                         Failure{"{check: Cancel}", "FirebaseManager initialize failed: "}));

TEST_F(RemoteConfigTest, FirebaseIsMadeOnDemandAndStartsOnce) {
  // The template's own manager is renamed and switched off, so Instance has to make one; the path
  // at the scene's root shows that it did.
  Boot("{Firebase Manager: {name: Unused, active: false}}");
  EXPECT_EQ(Await(RemoteConfigManager::GetWaitTokenInit()), InitStatus::InitSuccess);
  EXPECT_EQ(FirebaseManager::Instance()->Object().Path(), "/Firebase Manager");
  EXPECT_NE(FirebaseManager::App(), nullptr);
  FirebaseManager::Instance()->Init();
  EXPECT_EQ(log.Count("FirebaseManager init success before"), 1);
}

TEST(FirebaseExceptionTest, IsFoundInNestedAggregatesUpToFiftyLevelsDown) {
  const auto wanted = std::make_exception_ptr(FirebaseError("wanted"));
  AggregateError nested({std::make_exception_ptr(Error("other")), wanted});
  // Each pass adds one wrapper, so depth counts the wrappers around the first aggregate: with 50
  // the error is still found, with 51 the answer is null.
  for (int depth = 0; depth <= 51; ++depth) {
    EXPECT_EQ(FirebaseSystem::FirebaseExceptionUtility::GetFirebaseException(nested), depth <= 50 ? wanted : nullptr);
    // The wrapper holds a copy of the aggregate, but the copy shares the inner exception pointers,
    // so comparing with wanted still works.
    nested = AggregateError({std::make_exception_ptr(nested)});
  }
}

}  // namespace
}  // namespace rq::Norvo::RemoteConfigSystem

/*
 * Plays whole runs of the start-up and checks when the consent popup comes up, that the ads wait
 * for its answer, and what MAX is then told. The max.consent setting, steered before Boot, decides
 * whether there is anything to ask. Outcomes are read from the tokens, the stored status and the
 * lines in the log, which drop out of later counts once taken.
 */
#include "base/build_info.h"
#include "engine/gui/text.h"
#include "savegame/save_game.h"
#include "sdk/browser.h"
#include "services/ads/ads_manager.h"
#include "services/ads/applovin/app_lovin_ads_service.h"
#include "services/consent/gdpr_di.h"
#include "services/consent/popup_gdpr_manager.h"
#include "services/services_test.h"
#include "ui/toasts/toast_multiple.h"

namespace rq::GdprSystem {
namespace {

using Norvo::AdsSystem::AdsServices::AppLovin::AppLovinAdsService;
using testing::ElementsAre;
using testing::MatchesRegex;

class ConsentTest : public ServicesTest {
 protected:
  ConsentTest() { Steer("max.consent", "Applies"); }

  static bool IsAsking() { return Scenes::Find<PopupGDPRManager>() != nullptr; }
};

TEST_F(ConsentTest, IsAskedAtTheFirstLaunchOnlyAndHoldsTheAdsBack) {
  // This run lives in a copied process, so its variables are lost; just the data folder carries
  // the answer over to the launch below.
  EarlierRun([&] {
    Boot();
    int calls = 0;
    const auto max = Scenes::Find<AppLovinAdsService>();
    const auto ready = max->InitializeFromExternal([&] { ++calls; });
    // Twenty seconds without an answer show that no timeout of that length lets the ads start
    // behind the open popup.
    Wait(20);
    EXPECT_TRUE(IsAsking());
    EXPECT_FALSE(ready.IsFinished());
    EXPECT_FALSE(AdsManager::IsInitialized());
    EXPECT_EQ(log.Count("] load "), 0);
    // This call comes while the first is still pending, and its callback is dropped; had it run,
    // calls would be 11 below instead of 1.
    max->InitializeFromExternal([&] { calls += 10; });
    EXPECT_EQ(log.Count("Đã hoặc đang init rồi"), 1);

    player->TapNow("Button Accept");
    player->TapNow("Button Accept");
    EXPECT_EQ(Await(ready).consentDialogState, MaxSdk::ConsentDialogState::Applies);
    Wait(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(IsAsking());
    EXPECT_TRUE(AdsManager::IsInitialized());
    EXPECT_EQ(log.Count("placeholder-sdk-key"), 0);
    EXPECT_EQ(log.Count("[MAX] initialize max-banner max-interstitial max-rewarded"), 1);
  });

  BootAndLoad();
  EXPECT_EQ(SaveGame::Default()["gdpr"]["gdprStatus"].GetInt(0), 2);
  EXPECT_FALSE(IsAsking());
  EXPECT_THAT(TakeLines("[MAX] user consent "), ElementsAre("true"));
}

TEST_F(ConsentTest, AStoredRefusalIsPassedOnWithoutAsking) {
  Steer("max.consent", "Unknown");
  Boot();
  // Boot leaves the objects awake but runs no frame, so the refusal is stored before the frames of
  // Wait carry the start-up on.
  GdprDI::SetGdprStatus(GdprStatus::Denied);
  Wait(1);
  EXPECT_TRUE(AdsManager::IsInitialized());
  EXPECT_THAT(TakeLines("[MAX] user consent "), ElementsAre("false"));
}

TEST_F(ConsentTest, IsNeitherAskedNorPassedWhereItDoesNotApply) {
  Steer("max.consent", "DoesNotApply");
  BootAndLoad();
  EXPECT_TRUE(AdsManager::IsInitialized());
  EXPECT_EQ(GdprDI::GetGdprStatus(), GdprStatus::NotDetermined);
  EXPECT_EQ(log.Count("user consent"), 0);
}

TEST_F(ConsentTest, AWindowThatCannotBeShownEndsTheStartUpWithoutAnAnswer) {
  // Takes the place of the shipped window at the same path. It has a Window but no
  // PopupGDPRManager, so there is nothing that could give an answer.
  WriteAsset("resources/window/popup_gdpr.yaml", "{name: Broken, active: false, Window: {}}");
  Boot();
  const auto ready = Scenes::Find<AppLovinAdsService>()->InitializeFromExternal();
  Wait(1);
  EXPECT_TRUE(ready.IsFaulted());
  EXPECT_TRUE(AdsManager::IsInitialized());
  EXPECT_EQ(GdprDI::GetGdprStatus(), GdprStatus::NotDetermined);
  EXPECT_EQ(log.Count("user consent"), 0);
  EXPECT_EQ(log.TakeExceptions().size(), 1U);
  EXPECT_THAT(log.TakeErrors(), ElementsAre("AdsService applovin init failed -> remove"));
}

// Without a display no browser opens, as on a machine that has none: a toast says where the page is instead.
TEST_F(ConsentTest, TermsAndPrivacyOpenTheirOwnPagesOrSayWhereTheyAre) {
  // The space and the # have to come out as %20 and %23; a bare # would start a fragment and cut
  // the file name short.
  WriteAsset("pages/a b#1.html", "");
  BootAndLoad();
  player->TapNow("Button Terms");
  player->TapNow("Button Privacy");
  Browser::Instance().Open("");
  Browser::Instance().Open("pages/a b#1.html");
  EXPECT_THAT(TakeLines("[Browser] open "), ElementsAre(MatchesRegex("file:///.*/assets/pages/terms.html"),
                                                        MatchesRegex("file:///.*/assets/pages/privacy.html"),
                                                        testing::EndsWith("/pages/a%20b%231.html")));

  Wait(1);
  std::vector<std::string> toasts;
  for (const auto text : Norvo::ToastSystem::ToastMultiple::Instance()->Object().GetComponentsInChildren<Text>()) {
    toasts.push_back(text->GetText());
  }
  const auto wherePage = [](const std::string& page) {
    const auto file = std::filesystem::absolute(BuildInfo::SourceFolder() / "assets/pages" / page).lexically_normal();
    return testing::EndsWith("It is in " + file.string());
  };
  EXPECT_THAT(toasts, ElementsAre(wherePage("terms.html"), wherePage("privacy.html")));
  Wait(PopupGDPRManager::kPageToastSeconds);
  EXPECT_FALSE(Norvo::ToastSystem::ToastMultiple::Instance()->Object().IsActive());

  // Neither Terms nor Privacy answers the popup, so it is still up and a second opening is refused
  // with an error.
  EXPECT_FALSE(PopupGDPRManager::OpenStatic().IsFinished());
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Popup GDPR đang show rồi"));
}

}  // namespace
}  // namespace rq::GdprSystem

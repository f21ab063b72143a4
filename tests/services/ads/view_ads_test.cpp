/*
 * Checks advertisements placed in a view, namely banners, MRecs and native layouts, and the fake
 * network whose overlay lets a tester choose how a show ends. Banner and MRec tests make
 * overlapping Show and Hide calls around a load and compare the network's create, load, show and
 * hide lines with the expected ones. The native test supplies its own cell and service so that
 * load and show finish inside their calls. The FakeAdsTest cases tap overlay buttons, break the
 * templates or watch the native panel appear.
 */
#include "engine/gui/canvas_group.h"
#include "engine/gui/image.h"
#include "engine/gui/raw_image.h"
#include "engine/gui/text.h"
#include "engine/render/sprite.h"
#include "services/ads/ads_manager.h"
#include "services/ads/cells/native_ads_cell.h"
#include "services/ads/fake/fake_ads_service.h"
#include "services/ads/native_layout.h"
#include "services/ads/networks/quick_start.h"
#include "services/services_test.h"

namespace rq::Norvo::AdsSystem {
namespace {

using AdsServices::Fake::FakeAdsActiveMode;
using AdsServices::Fake::FakeAdsService;
using AdsServices::Fake::FakeAdsShowMode;
using testing::ElementsAre;
using testing::HasSubstr;
using ViewAdsTest = ServicesTest;

TEST_F(ViewAdsTest, ABannerLoadsOnceAndKeepsItsFirstPosition) {
  BootAndLoad("{Ads Manager: {AdsManager: {listAdsService: [AppLovin]}}}");
  auto& banner = AdsManager::Banner();
  TakeLines("");
  const auto first = banner.Show(BannerPosition::Top, BannerSize::Banner, "hub", "auto");
  EXPECT_TRUE(banner.IsShowingOrWillShow("default"));
  EXPECT_FALSE(banner.IsAnyShowing());
  EXPECT_EQ(Await(first), ShowBannerResult::Success);
  EXPECT_EQ(banner.Show().Result(), ShowBannerResult::Pending);
  EXPECT_EQ(log.Count("Another banner is showing"), 1);

  banner.Hide("default");
  // Hiding keeps the loaded banner, so this show finishes at once. The log at the end has one
  // create, at TopCenter: the new position BottomLeft is not applied.
  EXPECT_EQ(banner.Show("default", BannerPosition::BottomLeft).Result(), ShowBannerResult::Success);
  banner.allowMultiple = true;
  // With several banners allowed, the call is no longer turned away as Pending. The default
  // placement is already on screen, so nothing is left to serve it.
  EXPECT_EQ(banner.Show().Result(), ShowBannerResult::NoAdsServiceReady);
  EXPECT_THAT(TakeLines("[MAX] "),
              ElementsAre("create Banner max-banner at TopCenter", "load Banner max-banner", "show Banner max-banner",
                          "hide Banner max-banner", "show Banner max-banner"));
}

TEST_F(ViewAdsTest, TheLastRequestMadeWhileLoadingWins) {
  BootAndLoad();
  TakeLines("");
  const auto hidden = AdsManager::MRec().Show(MRecPosition::Centered);
  AdsManager::MRec().HideAll();
  const auto shown = AdsManager::Banner().Show();
  AdsManager::Banner().HideAll();
  // Pending is the answer to the caller, yet this call still cancels the HideAll before it, so the
  // banner is visible once loaded.
  EXPECT_EQ(AdsManager::Banner().Show().Result(), ShowBannerResult::Pending);

  // The token tells that the load worked, not that the MRec is visible: the hide came last, so the
  // log has a hide and no show.
  EXPECT_EQ(Await(hidden), ShowMRecResult::Success);
  EXPECT_EQ(Await(shown), ShowBannerResult::Success);
  EXPECT_TRUE(AdsManager::Banner().IsShowing("default"));
  EXPECT_EQ(log.Count("create MRec max-mrec at Centered"), 1);
  EXPECT_EQ(log.Count("hide MRec"), 1);
  EXPECT_EQ(log.Count("show MRec"), 0);
}

TEST_F(ViewAdsTest, AFailedBannerIsMadeAgainByTheNextShow) {
  Steer("admob.load.Banner", "[NoFill]");
  BootAndLoad("{Ads Manager: {AdsManager: {listAdsService: [Admob]}}}");
  TakeLines("");
  EXPECT_EQ(Await(AdsManager::Banner().Show()), ShowBannerResult::Failed);
  EXPECT_THAT(log.TakeErrors(), ElementsAre("admob banner ads load failed: No fill. Ads Placement: default"));

  Steer("admob.load.Banner", "[Loaded]");
  // A failed banner is destroyed and created again, which is why the new size takes effect here,
  // unlike the new position of a banner that had loaded. Position 17 comes out as Bottom.
  EXPECT_EQ(Await(AdsManager::Banner().Show(BannerPosition(17), BannerSize::Leaderboard)), ShowBannerResult::Success);
  EXPECT_THAT(TakeLines("[AdMob] "),
              ElementsAre("create Banner admob-banner at Bottom, adaptive", "load Banner admob-banner",
                          "destroy Banner admob-banner", "create Banner admob-banner at Bottom, 728x90",
                          "load Banner admob-banner", "show Banner admob-banner"));
  EXPECT_EQ(AdsManager::MRec().Show().Result(), ShowMRecResult::NoAdsServiceReady);
}

TEST_F(ViewAdsTest, ANativeCellFillsOneLayoutInsideTheCall) {
  struct TextCell final : NativeAdsCell {
    using NativeAdsCell::NativeAdsCell;
    // Reports success from within the load call, so the cell is ready without a frame passing and
    // the results below need no Await.
    void ExecuteLoad() override { SetAdsLoaded(); }
    void ExecuteDestroy() override {}
    void ExecuteShow(NativeLayout& layout) override {
      layout.textHeadline.SetContent("Head");
      layout.textBody.SetContent("Body");
    }
  };
  struct Service final : NativeAdsServiceQuickStart {
    using NativeAdsServiceQuickStart::NativeAdsServiceQuickStart;
    std::shared_ptr<NativeAdsCell> CreateAdsCell(const AdsPlacement& placement) override {
      return std::make_shared<TextCell>(Network(), AdsFormat::Native, placement);
    }
  };
  BootAndLoad();
  Service service(*AdsManager::GetAdsService("admob"));
  service.AddPlacement("feed", "unit");
  service.LoadAllPlacementNotReady();
  const auto layout = std::make_shared<NativeLayout>();
  // The headline's action throws while the cell fills the layout. The exception is logged, filling
  // goes on to the body and the show still succeeds.
  layout->textHeadline.RegisterSetContentAction([] { throw Error("A broken widget"); });

  EXPECT_EQ(service.Show("feed", layout, {}).Result(), ShowNativeResult::Success);
  EXPECT_EQ(layout->textBody.Content(), "Body");
  EXPECT_THAT(log.TakeExceptions(), ElementsAre(HasSubstr("A broken widget")));
  // The advertisement was spent on the first show, so a second one has nothing to use.
  EXPECT_EQ(service.Show("feed", layout, {}).Result(), ShowNativeResult::Failed);
}

class FakeAdsTest : public ServicesTest {
 protected:
  void BootFake(const std::string& more = "") {
    BootAndLoad(
        "{Auto Show App Open Ads: {active: false}, Fake: {FakeAdsService: {activeMode: On}}, Ads Manager: {AdsManager: "
        "{listAdsService: [Fake], interstitial: {listCondition: []}, appOpen: {listCondition: []}}}}",
        more);
  }
  static FakeAdsService& Fake() { return *AdsManager::GetAdsService<FakeAdsService>(FakeAdsService::id); }
};

TEST_F(FakeAdsTest, TheTesterPicksEachOutcomeThroughTheOverlay) {
  BootFake();
  const std::pair<const char*, ShowRewardedResult> choices[] = {{"Button Skip", ShowRewardedResult::Skipped},
                                                                {"Button Finish", ShowRewardedResult::Finished},
                                                                {"Button Fail", ShowRewardedResult::Failed}};
  for (const auto& [button, result] : choices) {
    const auto show = AdsManager::Rewarded().Show();
    // The overlay gets a moment to open before its button is tapped. The tap then settles the show
    // within the call, so the result is read without Await.
    Wait(0.6);
    EXPECT_EQ(Find<Text>("Panel/Caption")->GetText(), "Đây là rewarded ads test");
    player->TapNow(button);
    EXPECT_EQ(show.Result(), result);
    EXPECT_FALSE(Find("Fake Ads Full Screen UI")->IsActive());
  }
}

TEST_F(FakeAdsTest, SilentModeEndsAtOnceButAppOpenStillAsks) {
  BootFake();
  Fake().showMode = FakeAdsShowMode::Silent;
  EXPECT_EQ(AdsManager::Interstitial().Show().Result(), ShowInterstitialResult::Skipped);
  EXPECT_EQ(AdsManager::Rewarded().Show().Result(), ShowRewardedResult::Finished);
  const auto appOpen = AdsManager::AppOpen().Show();
  Wait(0.6);
  player->TapNow("Button Success");
  EXPECT_EQ(appOpen.Result(), ShowAppOpenResult::Success);

  // The mode takes effect on a running service: the next selection passes over the fake network,
  // since a test run does not count as the editor.
  Fake().activeMode = FakeAdsActiveMode::OnlyOnEditor;
  EXPECT_EQ(AdsManager::Interstitial().Show().Result(), ShowInterstitialResult::NoAdsServiceReady);
}

TEST_F(FakeAdsTest, AShowWithoutItsTemplateFailsAndBlocksNothing) {
  for (const std::string view : {"full_screen", "app_open", "banner"}) {
    // Written before booting, so that the shows meet files without the expected view. For
    // full_screen the file is fake_ads_full_screen_ui.yaml, which the error names as Fake Ads Full
    // Screen UI.
    WriteAsset("resources/norvo/adssystem/fakeads/fake_ads_" + view + "_ui.yaml", "name: Not A View");
  }
  BootFake();
  EXPECT_EQ(Await(AdsManager::Interstitial().Show()), ShowInterstitialResult::Failed);
  EXPECT_EQ(Await(AdsManager::AppOpen().Show()), ShowAppOpenResult::Failed);
  EXPECT_EQ(Await(AdsManager::Banner().Show()), ShowBannerResult::Failed);
  // A failed show has to give up its claim on the screen, or later shows would be turned away.
  EXPECT_FALSE(AdsManager::IsShowingAnyFullScreenAds());
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre("Cannot found AdsFullScreenFakeUI at path: Resources/Norvo/AdsSystem/FakeAds/Fake Ads Full "
                          "Screen UI",
                          HasSubstr("FakeAdsAppOpenUI"), HasSubstr("AdsBannerFakeUI")));
}

TEST_F(FakeAdsTest, TheNativePanelAppearsOnceItIsFilled) {
  Boot("{Fake: {FakeAdsService: {activeMode: On}}}",
       "{name: Canvas, Canvas: {}, children: [{template: templates/ads/native_panel.yaml}]}");
  const auto group = Find<CanvasGroup>("Native Panel");
  // The panel is still invisible at 1.2 s and fully visible at 1.7 s.
  Wait(1.2);
  EXPECT_EQ(group->alpha, 0);
  Wait(0.5);
  EXPECT_EQ(group->alpha, 1);
  EXPECT_EQ(Find<Text>("Headline")->GetText(), "Fake Headline");
  // The rating may be anything from 4.0 to 5.0, so a pattern is matched and not one value.
  EXPECT_THAT(Find<Text>("Rating")->GetText(), testing::MatchesRegex("4\\.[0-9]|5\\.0"));
  for (const char* picture : {"Main Icon", "Choices Icon", "Main Image"}) EXPECT_TRUE(Find<RawImage>(picture)->texture);
}

TEST_F(FakeAdsTest, TheNativePanelStaysInvisibleWithoutAnAdvertisement) {
  BootAndLoad("{}", "{name: Canvas, Canvas: {}, children: [{template: templates/ads/native_panel.yaml}]}");
  EXPECT_EQ(log.Count("No ads ready"), 1);
  EXPECT_EQ(Find<CanvasGroup>("Native Panel")->alpha, 0);
}

}  // namespace
}  // namespace rq::Norvo::AdsSystem

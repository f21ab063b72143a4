/*
 * Opens, drags, flings, adds and removes the tabs of a TabView and checks where it comes to rest.
 * Two numbers describe the view: the current tab index, which changes as soon as a tab is opened,
 * and the smooth index, which moves between tabs while the strip slides. ExpectRestingOn() demands
 * that both agree with the page, the buttons and the dots on the screen. SetUp() leaves the Tabs
 * scene resting on tab 1, from which many of the tests start.
 */
#include "base/errors.h"
#include "engine/assets/assets.h"
#include "engine/gui/image.h"
#include "engine/gui/pointer_query.h"
#include "engine/gui/scroll_view.h"
#include "engine/render/sprite.h"
#include "support/engine_test.h"
#include "ui/tabs/install.h"
#include "ui/tabs/tab_view.h"

namespace rq::Norvo::TabSystem {
namespace {

using testing::ElementsAre;

// Throws whenever the view reports a transition, to see whether the others are still told.
class FailingContent final : public TabContent {
  void OnTabViewTransition() override { throw Error("Torn page"); }
};

class TabsTest : public EngineTest {
 protected:
  void SetUp() override {
    UseDesignSize();
    Launch(InstallTabs);
    ASSERT_TRUE(Scenes::LoadNow("Tabs"));
    Step();
    tabs = Find<TabView>("Tabs");
    // Added after the first frame, so opening the initial tab is not counted.
    tabs->onTransition.Add([this] { ++notifications; });
  }

  /// The view rests on that tab: its page is in the middle, its button is lit and the bright dot is on its dot.
  void ExpectRestingOn(int index) const {
    SCOPED_TRACE(index);
    EXPECT_EQ(tabs->CurrentTabIndex(), index);
    EXPECT_NEAR(tabs->CurrentSmoothTabIndex(), index, 1e-5);
    EXPECT_NEAR(ScreenPointOf(*Find(fmt::format("Page {}", index))).x, 360, 0.1);
    for (int tab = 0; tab < 4; ++tab) {
      const std::string sprite = Assets::PathOf(*Find<Image>(fmt::format("Tab {}", tab))->GetSprite());
      EXPECT_EQ(sprite.ends_with("lamp.svg"), tab == index);
    }
    // Four dots, 40 apart, are centred on 360, so the first is at 300.
    EXPECT_NEAR(BrightDotX(), 300 + 40 * index, 0.1);
  }

  static float BrightDotX() { return ScreenPointOf(*Find("Bright Dot")).x; }

  /// Drags the strip sideways by that much, and holds still until it has no speed left.
  void PullAndHold(float pixels) {
    player->Press({360, 640});
    player->Glide({360 + pixels, 640}, 0.2);
    Wait(0.5);
  }

  Ref<TabView> tabs;
  int notifications = 0;
};

TEST_F(TabsTest, AButtonSlidesTheStripAtTheSetSpeed) {
  ExpectRestingOn(1);
  // Tapping the tab that is already open is no transition.
  player->TapNow("Tab 1");
  Wait(0.1);
  EXPECT_EQ(notifications, 0);

  player->TapNow("Tab 3");
  EXPECT_EQ(tabs->CurrentTabIndex(), 3);
  EXPECT_EQ(tabs->PreTabIndex(), 1);
  // Twelve frames are 0.2 s, in which the strip covers 0.8 tabs: 4 tabs a second. The dot is then
  // at 300 + 1.8 * 40 = 372. The two tabs take 30 frames in all.
  Step(12);
  EXPECT_NEAR(tabs->CurrentSmoothTabIndex(), 1.8, 0.01);
  EXPECT_NEAR(BrightDotX(), 372, 0.5);
  Step(19);
  ExpectRestingOn(3);

  // With a set duration the distance does not matter: 5 frames bring the strip a third of the way
  // from 3 to 0. It moves although the time scale is 0.
  tabs->transitionType = TabViewTransitionType::Duration;
  Time::SetScale(0);
  player->TapNow("Tab 0");
  Step(5);
  EXPECT_NEAR(tabs->CurrentSmoothTabIndex(), 2, 0.01);
  // Tapped in mid-transition, so the new one starts from where the strip is.
  player->TapNow("Tab 2");
  Wait(0.3);
  ExpectRestingOn(2);
}

TEST_F(TabsTest, PathsOpenNestedViews) {
  EXPECT_TRUE(Find("Sound")->IsActive());
  EXPECT_EQ(Find<Image>("Sound Tab")->color, (Color{0, 1, 0, 1}));
  // Both kinds of slash separate ids, and those at the ends are ignored. The first id opens tab 3,
  // the second a tab of the view nested in it.
  tabs->OpenTab("/more\\music/");
  Wait(0.6);
  ExpectRestingOn(3);
  EXPECT_TRUE(Find("Music")->IsActive() && Find("Lit")->IsActive());
  EXPECT_FALSE(Find("Sound")->IsActive() || Find("Unlit")->IsActive());
  EXPECT_EQ(Find<Image>("Sound Tab")->color, Color::White());
  player->TapNow("Sound Tab");
  Wait(0.3);
  EXPECT_TRUE(Find("Sound")->IsActive());

  // The last path fails halfway: toys is opened before the missing nested view is noticed, so the
  // current tab is 0 afterwards.
  for (const char* path : {"", "hats/music", "toys/music"}) tabs->OpenTabImmediate(path);
  EXPECT_THAT(log.TakeErrors(), ElementsAre("TabPath cannot empty", "Has not tab with id: hats",
                                            "Tab 'toys' has no childTabView to open tab 'music'"));
  EXPECT_EQ(tabs->CurrentTabIndex(), 0);
  EXPECT_THROW(tabs->OpenTab(4), OutOfRangeError);
  EXPECT_THROW(tabs->SetCurrentTabIndex(-1, true), OutOfRangeError);
  EXPECT_THROW(tabs->RemoveTab(4), OutOfRangeError);
  EXPECT_THROW(Find<TabButton>("Tab 0")->SetTabView(nullptr, 0), ArgumentError);
}

TEST_F(TabsTest, AViewThatIsOpenedAsleepShowsThatTabInsteadOfItsFirst) {
  LoadScene(R"(objects:
    - name: View
      active: false
      TabView: {listTabData: [{id: a, content: A}, {id: b, content: B}], firstAction: {when: FirstEnable, openTab: a}}
      children: [{name: A, TabContentChangeActive: {}}, {name: B, TabContentChangeActive: {}}]
  )");
  // A tab opened while the object is inactive takes precedence over the firstAction, which would
  // open a on the first enable.
  Find<TabView>("View")->OpenTab("b");
  Find("View")->SetActive(true);
  EXPECT_FALSE(Find("A")->IsActive());
  EXPECT_TRUE(Find("B")->IsActive());
}

TEST_F(TabsTest, ATransitionThatIsCutShortEndsWhenTheViewIsShownAgain) {
  tabs->OpenTabForce(3);
  Step(5);
  // Deactivating the view in mid-transition has to lift the block on input, which would otherwise
  // stay with no transition left to end it.
  tabs->Object().SetActive(false);
  EXPECT_FALSE(tabs->isBlockInteractive);
  tabs->Object().SetActive(true);
  Step();
  ExpectRestingOn(3);
}

TEST_F(TabsTest, SnapsGoToTheNearestTabAndHalvesToTheEvenOne) {
  // Halves go to the even tab, so 2.5 and 1.5 both end on 2. Results past the ends are limited:
  // 3.7 rounds to 4 and ends on 3, -0.6 ends on 0.
  for (const auto& [smooth, tab] : {std::pair(2.5F, 2), {1.5F, 2}, {2.51F, 3}, {3.7F, 3}, {-0.6F, 0}}) {
    tabs->SetCurrentSmoothTabIndex(smooth, true);
    tabs->SnapTab();
    Wait(0.25);
    ExpectRestingOn(tab);
  }
}

TEST_F(TabsTest, ASlowSwipeFollowsTheFingerAndSnaps) {
  PullAndHold(-240);
  EXPECT_NEAR(tabs->CurrentSmoothTabIndex(), 1.4, 0.001);
  player->Release();
  Wait(0.3);
  ExpectRestingOn(1);

  // 330 pixels to the right lead to 1 - 0.55 = 0.45, which is nearer to 0, so the current tab
  // changes before the release.
  PullAndHold(330);
  EXPECT_EQ(tabs->CurrentTabIndex(), 0);
  player->Release();
  Wait(0.3);
  ExpectRestingOn(0);

  // Long and fast, but pressed at x 700 this drag turns no page.
  player->Drag({700, 640}, {100, 640}, 0.1);
  Wait(0.3);
  ExpectRestingOn(0);
}

TEST_F(TabsTest, AFlingTurnsOnePageFromItsLeastSpeedOn) {
  const struct {
    float velocity;
    int tab;
  } cases[] = {{-849, 1}, {-850, 2}, {850, 1}};
  // The pull puts the strip at 1.2 before the speed is set by hand. -849 is too slow and snaps
  // back to 1, while -850 turns to 2. Flung the other way from 1.2, the page before is 1.
  for (const auto& [velocity, tab] : cases) {
    tabs->OpenTabImmediate(1);
    PullAndHold(-120);
    Find<ScrollView>("Strip")->velocity.x = velocity;
    player->Release();
    Wait(0.4);
    ExpectRestingOn(tab);
  }

  // At 8 tabs a second, the 0.6 that is left takes 4.5 frames; at the snap speed it would take 9.
  player->Drag({400, 640}, {160, 640}, 0.05);
  Step(5);
  ExpectRestingOn(2);
  // Three flings back from tab 2; the last finds no page before 0 and stays.
  for (const int tab : {1, 0, 0}) {
    player->Drag({300, 640}, {450, 640}, 0.05);
    Wait(0.5);
    ExpectRestingOn(tab);
  }
}

TEST_F(TabsTest, AFingerCatchesATransitionUnlessItIsForced) {
  tabs->OpenTab(3);
  Step(3);
  // After 3 frames the strip is at 1.2. The touch stops it there, and the release snaps to the
  // nearest tab, 1.
  player->TapNow("Strip");
  Wait(0.6);
  ExpectRestingOn(1);

  tabs->OpenTabForce(3);
  Step(3);
  // The same touch during a forced transition changes nothing, and the block on input is gone once
  // it ends.
  player->TapNow("Strip");
  Wait(0.6);
  ExpectRestingOn(3);
  EXPECT_FALSE(tabs->isBlockInteractive);
}

TEST_F(TabsTest, DotsAndIndexesFollowTheTabs) {
  std::vector<std::string> removed;
  tabs->onRemoveTab.Add([&](const TabData& tab, int index) { removed.push_back(tab.id + std::to_string(index)); });
  tabs->RemoveTab(1);
  EXPECT_EQ(Find("Dots")->ChildCount(), 3);
  // Tabs behind the removed one move up, and their content keeps the previous index too. The
  // button of page 3 must open index 2 from now on.
  EXPECT_EQ(Find<TabContent>("Page 3")->TabIndex(), 2);
  EXPECT_EQ(Find<TabContent>("Page 3")->OldTabIndex(), 3);
  player->TapNow("Tab 3");
  EXPECT_EQ(tabs->CurrentTabIndex(), 2);

  tabs->RemoveAllTab();
  // The first entry is from the single removal. The others go from last to first, so their indexes
  // are those they had before the call.
  EXPECT_THAT(removed, ElementsAre("food1", "more2", "books1", "toys0"));
  // Dragging a strip without tabs does nothing and logs nothing; the one error below is from
  // SnapTab().
  player->Drag({400, 640}, {200, 640});
  EXPECT_FALSE(Find("Bright Dot")->IsActive());
  tabs->SnapTab();
  EXPECT_THAT(log.TakeErrors(), ElementsAre("List tab empty"));

  tabs->AddTab("toys", Find("Tab 0"), Find("Page 0"));
  Step();
  EXPECT_TRUE(Find("Bright Dot")->IsActive());
  EXPECT_EQ(BrightDotX(), 360);
}

TEST_F(TabsTest, FailingModulesAreLoggedAndTheRestAreStillTold) {
  const Ref<GameObject> torn = GameObject::Create();
  torn->AddComponent<FailingContent>();
  tabs->AddTab("torn", torn);
  tabs->OpenTabImmediate(0);
  // The exception of one content is logged without stopping the transition, and onTransition is
  // still raised.
  EXPECT_THAT(log.TakeExceptions(), ElementsAre(testing::HasSubstr("Torn page")));
  EXPECT_EQ(notifications, 1);
  tabs->RemoveTab(4);
  Step();
  ExpectRestingOn(0);

  // A strip that scrolls on both axes is refused: errors are logged and page 0 stays in the
  // middle.
  Find<ScrollView>("Strip")->vertical = true;
  tabs->OpenTabImmediate(2);
  Step();
  EXPECT_THAT(log.TakeErrors(), testing::AllOf(testing::SizeIs(2), testing::Each(testing::HasSubstr("only one"))));
  EXPECT_NEAR(ScreenPointOf(*Find("Page 0")).x, 360, 0.1);
}

}  // namespace
}  // namespace rq::Norvo::TabSystem

/*
 * Plays the developer panel through the screen: settings, five taps on the version, a code, then
 * the panel's buttons, judged by labels, log lines, balances and alpha. OpenPanel has to start
 * from the bare hub and leaves the settings open beneath the panel, so ClosePanel shuts both
 * before a test goes on to a level. Log counts add up within a test, so a later expectation
 * includes the lines of earlier presses.
 */
#include "economy/money/money_di.h"
#include "engine/gui/canvas_group.h"
#include "engine/input/input.h"
#include "games/quendle/common/quendle_di.h"
#include "play/rovat_play.h"

namespace rq {
namespace {

constexpr const char* kVersion = "ButtonOpenEnableCheat";
constexpr const char* kCodeField = "PopupEnableCheat.ipfPassword";
constexpr const char* kEnable = "PopupEnableCheat.buttonEnable";
constexpr const char* kOpenPanel = "PopupEnableCheat.buttonOpenPopupCheat";
constexpr const char* kSkipAd = "FakeAdsFullScreenUI.buttonSkip";
constexpr const char* kCloseAppOpenAd = "FakeAdsAppOpenUI.buttonSuccess";

class DeveloperPanel : public RovatPlay {
 protected:
  explicit DeveloperPanel(Rovat::ModeProfile& mode = Rovat::crazyProfile, const char* hubButton = "buttonRovatCrazy")
      : RovatPlay(mode, hubButton) {}

  void OpenSettings() {
    player->Tap("MainMenuManager.buttonSetting");
    player->Wait(0.5);
  }

  // The pause ends the burst: four taps on either side of it do not add up to the five that open
  // the popup.
  void TapVersion(int times) {
    for (int tap = 0; tap < times; ++tap) player->Tap(kVersion);
    player->Wait(0.5);
  }

  void EnterCode(std::string_view code) {
    player->Tap(kCodeField);
    player->Type(code);
    player->Tap(kEnable);
  }

  /// From the bare hub; the code is asked for once in a run.
  void OpenPanel() {
    OpenSettings();
    TapVersion(5);
    // Once the code has been accepted, the popup comes up with its open button already showing,
    // and there is nothing to type.
    if (!PlayDriver::IsVisible(kOpenPanel)) EnterCode("qubamo");
    player->Tap(kOpenPanel);
    player->Wait(0.5);
  }

  void Press(const std::string& button) { player->Tap("Popup Cheat/Content/Panel/Buttons/" + button); }

  void Close(const std::string& window) {
    player->Tap(window + "/Content/Panel/Button Close");
    player->UntilGone(window);
  }

  void ClosePanel() {
    Close("Popup Cheat");
    Close("Popup Setting");
  }
};

TEST_F(DeveloperPanel, OpensToFiveQuickTapsAndTheExactCode) {
  LaunchToHub();
  OpenSettings();
  TapVersion(4);
  TapVersion(4);
  EXPECT_FALSE(PlayDriver::IsVisible("PopupEnableCheat"));
  TapVersion(5);

  EnterCode("Qubamo");
  EXPECT_TRUE(PlayDriver::Shows("Password error!"));
  EXPECT_FALSE(PlayDriver::Shows("Qubamo"));
  EXPECT_FALSE(PlayDriver::IsVisible(kOpenPanel));

  player->Tap(kCodeField);
  // One Backspace for each letter of "Qubamo", which the field still holds after the refusal.
  for (int letter = 0; letter < 6; ++letter) Input::QueueKey(Input::Key::Backspace);
  EnterCode("qubamo");
  EXPECT_TRUE(PlayDriver::Shows("Enable cheat success!"));
  player->Wait(0.5);
  Look("code");
  player->Tap(kOpenPanel);
  player->UntilGone("PopupEnableCheat");
  Look("panel");
  // Without its first letter the search covers both "Qubamo" and "qubamo", so neither attempt may
  // reach the log.
  EXPECT_EQ(log.Count("ubamo"), 0);

  // Each switch of the fake network says what its next press does, and goes back and forth.
  for (const std::string button : {"Fake Ads", "Silent Ads"}) {
    const std::string suffix = button == "Fake Ads" ? "" : " Silent";
    for (const char* next : {"Enable", "Disable", "Enable"}) {
      EXPECT_EQ(PlayDriver::TextOf(*Find("Popup Cheat/Content/Panel/Buttons/" + button + "/Label")),
                std::string(next) + " Fake Ads" + suffix);
      Press(button);
    }
    // The three presses above switch it on, off and on; this fourth leaves it off before the next
    // button is tried.
    Press(button);
  }

  Press("Mediation");
  EXPECT_EQ(log.Count("max-rewarded: Loaded"), 1);
  // The settings stay open underneath, so the version can be tapped again; this time the open
  // button is there without a code.
  Close("Popup Cheat");
  TapVersion(5);
  EXPECT_TRUE(PlayDriver::IsVisible(kOpenPanel));
}

TEST_F(DeveloperPanel, AddedCoinsShowOnAQuendleItemButton) {
  LaunchToHub();
  Quendle::QuendleDI::MinusitemAmount(Quendle::QuendleItemEnum::TrapBomb);  // A new player owns one.
  OpenPanel();
  Press("Add Gems");
  EXPECT_EQ(DataSystem::Money::MoneyDI::Gem().Amount(), 100000);
  Press("Overlay");
  ClosePanel();

  player->Tap("MainMenuManager.buttonPlay");
  player->Tap("PopupSelectPlayer.buttonCharacterQuendle");
  player->Tap("PopupSelectQuendlesMiniGame.buttonQuendleTrap");
  // The 100000 gems make no difference here: without coins the button offers a video.
  player->UntilVisible("QuendleItemButton.iconVideo");
  player->Tap("Cheat Coins");
  EXPECT_EQ(Coins(), 100000);
  EXPECT_FALSE(PlayDriver::IsVisible("QuendleItemButton.iconVideo"));
  EXPECT_TRUE(PlayDriver::IsVisible("QuendleItemButton.textPrice"));
  player->Wait(0.1);
  EXPECT_EQ(PlayDriver::TextOf(*Target("MoneyDisplayer.textAmount").ActiveObjects().at(0)), "100000");
  Look("overlay");
}

TEST_F(DeveloperPanel, ButtonsWithoutTheirModeOrOverlayDoNothing) {
  LaunchToHub();
  LoadScene(R"(objects:
    - Canvas:
      children:
        - name: HUD
          template: templates/cheats/button.yaml
          ButtonCheat_ShowHideGameUI_RovatCrazyMode: {textButton: Label}
        - name: Overlay
          template: templates/cheats/button.yaml
          RectTransform: {anchor: top}
          ButtonCheat_EnableDisableCheatUiInGame: {textButton: Label})");
  player->Tap("HUD");
  player->Tap("Overlay");
  // Within a mode the first press turns this label to "Show Game UI"; here it has to stay as it
  // was.
  EXPECT_TRUE(PlayDriver::Shows("Hide Game UI"));
  EXPECT_TRUE(PlayDriver::Shows("Cheat UI InGame instance not exist..."));
}

struct Hud {
  Rovat::ModeProfile* mode;
  const char* hubButton;
  const char* lastFaded;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Hud's namespace. Without
// it a parameter would be printed as raw bytes.
void PrintTo(const Hud& hud, std::ostream* out) { *out << hud.hubButton; }

class DeveloperPanelInRovat : public DeveloperPanel, public testing::WithParamInterface<Hud> {
 protected:
  // GetParam is static and GoogleTest sets its value before it builds the fixture, so it can be
  // read here although the WithParamInterface base is constructed later.
  DeveloperPanelInRovat() : DeveloperPanel(*GetParam().mode, GetParam().hubButton) {}
};

INSTANTIATE_TEST_SUITE_P(Modes, DeveloperPanelInRovat,
                         testing::Values(Hud{&Rovat::crazyProfile, "buttonRovatCrazy", "Button Add Bullet By Ads"},
                                         Hud{&Rovat::feedingProfile, "buttonRovatFeeding", "Button Shop"},
                                         Hud{&Rovat::jigsawProfile, "buttonRovatJigsaw", "Coin Displayer"}));

TEST_P(DeveloperPanelInRovat, UnlocksTheLastLevelWhereTheOverlayHidesTheHud) {
  LaunchToHub();
  OpenPanel();
  Press("Unlock Levels");

  Press("Overlay");
  ClosePanel();
  EnterLevel(3);

  const auto alphaOf = [](const char* object) { return Find<CanvasGroup>(object)->alpha; };
  for (const float alpha : {0, 1}) {
    player->Tap("Cheat HUD");
    EXPECT_EQ(alphaOf("Text Level"), alpha);
    EXPECT_EQ(alphaOf(GetParam().lastFaded), alpha);
    EXPECT_TRUE(PlayDriver::Shows(alpha == 0 ? "Show Game UI" : "Hide Game UI"));
  }

  // Unseen, the overlay still takes taps; switched off, only its switches do.
  player->Tap("Cheat Show Hide");
  EXPECT_EQ(alphaOf("Cheat Root"), 0);
  EXPECT_TRUE(PlayDriver::CanTap("Cheat HUD"));
  // The first press finds the overlay unseen and brings it back to full alpha, the second puts the
  // HUD switch out of reach, and the third returns it.
  player->Tap("Cheat On Off");
  EXPECT_EQ(alphaOf("Cheat Root"), 1);
  player->Tap("Cheat On Off");
  EXPECT_FALSE(PlayDriver::CanTap("Cheat HUD"));
  player->Tap("Cheat On Off");
  EXPECT_TRUE(PlayDriver::CanTap("Cheat HUD"));
}

TEST_F(DeveloperPanel, TheFakeNetworkShowsEachFormatWhenItsRulesAllow) {
  EarlierRun([&] { LaunchToHub(); });  // App-open advertisements begin with the second launch.
  LaunchToHub();
  player->Wait(10);  // The launch has given up on one by now.
  OpenPanel();
  Press("Fake Ads");
  EXPECT_TRUE(PlayDriver::Shows("Disable Fake Ads"));
  Press("Interstitial");
  EXPECT_EQ(log.Count("Show Inter Result: NotEnoughCondition"), 1);
  ClosePanel();

  EnterLevel(1);
  player->UntilVisible(kSkipAd);  // The level is lost when its time runs out.
  Look("interstitial");
  player->Tap(kSkipAd);
  const double skippedAt = Time::RealNow();
  ExpectLoss(1);
  TapHome();
  player->UntilVisible("FakeAdsBannerUI");
  Look("banner");

  OpenPanel();
  // Takes off the time already spent since the skip: if 12 seconds have passed, it waits 17.5. The
  // press at 29.5 seconds must be refused and the one a second later accepted, which places the
  // limit at about 30.
  player->Wait(skippedAt + 29.5 - Time::RealNow());
  Press("Interstitial");
  EXPECT_EQ(log.Count("Show Inter Result: NotEnoughCondition"), 2);
  player->Wait(1);
  Press("Interstitial");
  player->Tap(kSkipAd);
  // Still one, although the interstitial at the end of the level was skipped too: that skip does
  // not write this line.
  EXPECT_EQ(log.Count("Show Inter Result: Skipped"), 1);

  // The same 11 seconds away are played twice: the first return must bring no advertisement, the
  // second must.
  for (const bool isDue : {false, true}) {
    player->SetPaused(true);
    player->Wait(11);
    player->SetPaused(false);
    player->Wait(1);
    EXPECT_EQ(PlayDriver::IsVisible(kCloseAppOpenAd), isDue);
  }
  player->Tap(kCloseAppOpenAd);

  Press("Silent Ads");
  // Nothing is tapped between this press and the result: with silent advertisements the reward
  // finishes by itself.
  Press("Rewarded");
  EXPECT_EQ(log.Count("Show Rewarded Result: Finished"), 1);
  ClosePanel();
  player->UntilVisible("FakeAdsBannerUI");  // The settings' own rectangle had taken its place.
}

}  // namespace
}  // namespace rq

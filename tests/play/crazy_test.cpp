/*
 * Plays the slingshot mode mostly through simulated presses, moves and taps, and reads time,
 * bullets and coins back from the labels on the screen. The fixture builds up in layers: PixelAt
 * turns world offsets into pixels, Shoot draws and releases the pad, ShootAtRovat adds the aim,
 * and PlayWell repeats that until the level ends. A typical test launches a level, waits for the
 * "playing" state, acts, and then expects a win or a loss. Completed levels and coins outlive the
 * scene, so tests that span several levels or launches rely on the order of their steps.
 */
#include "base/random.h"
#include "economy/player/tracking_di.h"
#include "engine/animation/puppet.h"
#include "engine/assets/asset_files.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/gui/image.h"
#include "engine/gui/text.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/render/offscreen.h"
#include "games/rovat/common/mode_di.h"
#include "games/rovat/crazy/bullet.h"
#include "games/rovat/crazy/rovat_crazy_character.h"
#include "games/rovat/crazy/rovat_crazy_level_table.h"
#include "games/rovat/crazy/rovat_crazy_mode.h"
#include "play/rovat_play.h"

namespace rq {
namespace {

using RovatCrazy::RovatCrazyModeDI;

constexpr const char* kTimeBoost = "Button Add Playing Time By Ads";
constexpr const char* kBulletBoost = "Button Add Bullet By Ads";

class CrazyPlay : public RovatPlay {
 protected:
  CrazyPlay() : RovatPlay(Rovat::crazyProfile, "buttonRovatCrazy") {}

  // Looks the mode up at each call, since going on to another level destroys the old one with its
  // scene.
  static bool IsPlaying() { return Scenes::Find<RovatCrazy::RovatCrazyMode>()->CurrentStateName() == "playing"; }

  static Ref<RovatCrazy::RovatCrazyCharacter> Boss() { return Scenes::Find<RovatCrazy::RovatCrazyCharacter>(); }
  static Vec2 PlaceOf(std::string_view object) { return Find(object)->transform.Position(); }
  static std::string Timer() { return PlayDriver::TextOf(*Find("Text Timer")); }
  // Drops the minutes: "00:20" gives 20, but "01:05" would give 5, so this holds only below one
  // minute.
  static int SecondsLeft() { return std::stoi(Timer().substr(3)); }
  static int Bullets() { return std::stoi(PlayDriver::TextOf(*Find("Bullets/Label"))); }
  static bool IsLoaded() { return Find("Bullet Holder")->ChildCount() > 0; }

  /// The pixel that lies `offset` world units from the slingshot's rest point.
  static Vec2 PixelAt(Vec2 offset) { return Camera::Main()->WorldToScreenPoint(Vec3(PlaceOf("Barrel") + offset, 0)); }

  // The bullet flies opposite to the pull: for {1, 0} the pad is drawn one unit to the left. The
  // direction is normalised, so its length does not change the pull.
  void Shoot(Vec2 direction) {
    player->Press(PixelAt({0, -0.5F}));
    player->Move(PixelAt(-Normalized(direction)));
    player->Release();
  }

  /// One shot as a good player takes it: a moment after the reload, aimed ahead of Rovat's walk.
  void ShootAtRovat() {
    constexpr float kGlance = 0.15F;
    constexpr float kBulletSpeed = 8;
    // Also ends when play does; without that, waiting for a reload after the last hit would run on
    // in vain.
    player->Until("the reload", [] { return IsLoaded() || !IsPlaying(); });
    const Vec2 before = PlaceOf("Boss");
    Wait(kGlance);
    const Vec2 toBoss = PlaceOf("Boss") - PlaceOf("Barrel");
    const Vec2 velocity = (PlaceOf("Boss") - before) / kGlance;
    // The distance divided by the bullet's speed is the flight time. With Rovat 4 units away and
    // walking at 2 units a second, that is 0.5 s, so the aim goes 1 unit ahead of him.
    Shoot(toBoss + velocity * (glm::length(toBoss) / kBulletSpeed));
  }

  /// Plays the level out, and answers the seconds that were left.
  int PlayWell() {
    UntilState("playing");
    Random::Seed(1);  // Rovat's walk must not hang on what other scenes have drawn.
    while (IsPlaying()) ShootAtRovat();
    // Reached after a defeat as well, since the loop only asks whether play goes on; callers check
    // the result with ExpectWin.
    return SecondsLeft();
  }

  static int WarningsPlaying() {
    const auto warning = Assets::Load<AudioClip>("sounds/crazy/time_out.ogg");
    return static_cast<int>(std::ranges::count_if(Scenes::FindAll<AudioSource>(), [&](Ref<AudioSource> source) {
      return source->IsPlaying() && source->Clip() == warning;
    }));
  }
};

TEST_F(CrazyPlay, AGoodShotWinsEveryLevelAndKeepsItAfterARestart) {
  EarlierRun([&] {
    LaunchToHub();
    const int coins = Coins();
    EnterLevel(1);
    for (int level = 1; level <= 3; ++level) {
      SCOPED_TRACE(level);
      const int secondsLeft = PlayWell();
      EXPECT_TRUE(PlayDriver::Shows(fmt::format("Level: {}", level)));
      // Holds in both directions: level 3 must end with 6 seconds or fewer left, and levels 1 and
      // 2 with more.
      EXPECT_EQ(secondsLeft <= 6, level == 3) << secondsLeft << " seconds were left";
      ExpectWin(level);
      EXPECT_EQ(Reports("start", level), 1);
      EXPECT_EQ(Coins(), coins + 10 * level);
      TapNext();
    }
    // Next after the last level starts that level again, hence its second start report.
    EXPECT_EQ(Reports("start", 3), 2) << "there is no fourth level";
    Remember("coins", std::to_string(Coins()));
  });

  LaunchToHub();
  EXPECT_EQ(std::to_string(Coins()), Recall("coins"));
  EXPECT_EQ(DataSystem::TrackingDI::GetMiniGameNumberWin(MiniGameId::rovat_crazy), 3);
  // The choice of level goes back to 1 with a restart, while the progress is kept.
  EXPECT_EQ(RovatCrazyModeDI::levelSelected, 1);
  // One above the highest completed level, even though no level 4 exists.
  EXPECT_EQ(RovatCrazyModeDI::MaxLevelCanPlay(), 4);
  EXPECT_EQ(RovatJigsaw::RovatJigsawModeDI::MaxLevelCanPlay(), 1);
  EnterLevel(3);
}

TEST_F(CrazyPlay, ALockedLevelOnlyShowsAToast) {
  LaunchToHub();
  // Completing level 1 unlocks level 2 only, so level 3 is the nearest one that must still refuse
  // the tap.
  RovatCrazyModeDI::SetLevelCompleted(1);
  EXPECT_FALSE(RovatCrazyModeDI::IsLevelCompleted(2));  // Reading makes the node, which must not count.
  OpenLevelChoice();
  EXPECT_FALSE(PlayDriver::IsVisible("Level 2/Lock"));
  EXPECT_TRUE(PlayDriver::IsVisible("Level 3/Lock"));
  player->Tap("Panel/Level 3");
  Wait(1);
  EXPECT_TRUE(PlayDriver::Shows("You need to complete the previous level to unlock this level"));
  Wait(3);
  EXPECT_EQ(Scenes::ActiveName(), "Main Menu");
  player->Tap("Popup Pre Rovat Crazy Mode/Content/Button Back");
  player->UntilGone("Popup Pre Rovat Crazy Mode");
}

TEST_F(CrazyPlay, TimeRunsOutThroughTheScareToReplayAndToHome) {
  LaunchToLevel(2);
  const int coins = Coins();
  UntilState("playing");
  EXPECT_EQ(Timer(), "00:30");
  player->Until("the timer's flash", [] { return Find<Image>("Timer")->color != Color::White(); });
  EXPECT_EQ(Timer(), "00:20");
  UntilState("pre_lose");
  EXPECT_EQ(Timer(), "00:00");
  // Rovat speeds up from 2 to 4 as the time passes, so he is at full speed when none is left.
  EXPECT_EQ(Boss()->MoveSpeed(), 4);
  EXPECT_FALSE(PlayDriver::IsVisible("Hint"));
  player->UntilVisible("Jump Scare/Character");
  ExpectLoss(2);
  TapReplay();
  EXPECT_EQ(Reports("start", 2), 2);

  ExpectLoss(2);
  TapHome();
  EXPECT_EQ(DataSystem::TrackingDI::GetMiniGameNumberLose(MiniGameId::rovat_crazy), 2);
  EXPECT_FALSE(RovatCrazyModeDI::IsLevelCompleted(2));
  EXPECT_EQ(Coins(), coins);
}

TEST_F(CrazyPlay, WatchedAdvertisementsPayTheBoostsAndTheMultiplierOnce) {
  LaunchToLevel(1);
  WatchAd(kBulletBoost, kBulletBoost);
  player->Until("the warning", [] { return Timer() == "00:05"; });
  Wait(0.2);
  EXPECT_EQ(WarningsPlaying(), 1);
  WatchAd(kTimeBoost, kTimeBoost);
  EXPECT_EQ(Timer(), "00:15");
  // The boost lengthens the whole time from 30 to 40 seconds, and about 25.3 of them have passed.
  // The speed is 2 plus twice that share, about 3.27, so the boost also slows him down.
  EXPECT_NEAR(Boss()->MoveSpeed(), 2 + 2 * 25.3F / 40, 0.03F);
  player->Until("the second warning", [] { return Timer() == "00:05"; });
  // Still one: the first warning must not sound on beside the second.
  EXPECT_EQ(WarningsPlaying(), 1);
  // Each round gains 10 seconds and waits 4 of them away, so the clock rises by about 6 until
  // there is enough time to win.
  while (SecondsLeft() < 25) {
    WatchAd(kTimeBoost, kTimeBoost);
    Wait(4);  // The next advertisement has to load.
    ASSERT_TRUE(IsPlaying());
  }
  // The 20 of the start and 10 from the one bullet boost.
  EXPECT_EQ(Bullets(), 30) << "the taps on the buttons fire nothing";

  PlayWell();
  ExpectWin(1);
  const int coins = Coins();
  player->Until("the meter at x2", [] { return Offer() == "20"; });
  player->Until("the meter at x3", [] { return Offer() == "30"; });
  player->Tap(kClaim);
  // A second press straight after the first; were it paid too, the coins would rise by more than
  // the 30 expected below.
  player->Press(kClaim);
  player->Release();
  player->UntilGone(kClaim);
  Wait(3);
  Look("claimed");
  EXPECT_EQ(Coins(), coins + 30);
  EXPECT_EQ(PlayDriver::TextOf(*Find("Top/Coin Counter/Amount")), std::to_string(Coins()));
  TapHome();
}

TEST_F(CrazyPlay, FailedAdvertisementsPayNothingAndPlayGoesOn) {
  Configure(kAdsFail);
  AllowError("rewarded ads show failed");
  LaunchToLevel(1);
  UntilState("playing");
  WatchAd(kTimeBoost, kTimeBoost);
  WatchAd(kBulletBoost, kBulletBoost);
  const int seconds = SecondsLeft();
  EXPECT_LE(seconds, 30);
  Wait(2);
  // The clock must run on after the failed advertisements, second for second.
  EXPECT_EQ(SecondsLeft(), seconds - 2);
  EXPECT_EQ(Bullets(), 20);

  PlayWell();
  ExpectWin(1);
  const int coins = Coins();
  WatchAd(kClaim, kClaim);
  // The arrow has to be moving again after the failed advertisement, so that the player can still
  // claim.
  const Vec2 arrow = PlaceOf("Arrow Area/Arrow");
  Wait(0.1);
  EXPECT_NE(PlaceOf("Arrow Area/Arrow"), arrow);
  EXPECT_EQ(Coins(), coins);
}

TEST_F(CrazyPlay, SlowAdvertisementsHoldTheClockAndCountOnlyTheFirstTap) {
  Configure(R"(sdk:
    max:
      load: {Interstitial: [Loaded]}
      show: {Rewarded: [3, Displayed, Reward, Closed], Interstitial: [3, Displayed, Closed]})");
  LaunchToLevel(1);
  UntilState("playing");
  Wait(0.5);
  const auto mode = Scenes::Find<RovatCrazy::RovatCrazyMode>();
  // Calls both handlers directly, one right after the other, while the first advertisement is
  // still to come. Only the time boost pays: the clock reaches 00:40 and the bullets stay at 20.
  mode->ButtonAddPlayingTimeByAds_OnClick();
  mode->ButtonAddBulletByAds_OnClick();
  // Shorter than the 3 seconds before the advertisement is displayed, so the clock must stand
  // still and the back button must be blocked already.
  Wait(2.5);
  EXPECT_EQ(Timer(), "00:30");
  EXPECT_FALSE(PlayDriver::CanTap("Button Back"));
  player->Until("the boost", [] { return Timer() == "00:40"; }, 5);
  EXPECT_EQ(Bullets(), 20);

  PlayWell();
  ExpectWin(1);
  Wait(120);  // Until another interstitial is allowed.
  // Two clicks must lead one level on, to 2 and not to 3, and only after the interstitial; until
  // then the old mode is still alive.
  mode->PopupWin_ClickNext();
  mode->PopupWin_ClickNext();
  Wait(2.5);
  ASSERT_TRUE(mode) << "the interstitial comes first";
  player->Until("the next level", [&] { return !mode; }, 10);
  EXPECT_EQ(RovatCrazyModeDI::levelSelected, 2);
}

TEST_F(CrazyPlay, QuittingDuringTheRescueKeepsTheWin) {
  EarlierRun([&] {
    LaunchToLevel(1);
    PlayWell();
    // Stops before the win window, so the completed level and its 10 coins must be saved by this
    // point.
    UntilState("pre_win");
  });
  LaunchToHub();
  EXPECT_TRUE(RovatCrazyModeDI::IsLevelCompleted(1));
  EXPECT_EQ(Coins(), 10);
}

TEST_F(CrazyPlay, TheWallsFollowAWiderWindow) {
  LaunchToLevel(1);
  UntilState("playing");
  Screen::SetSize(960, 960);
  const auto bullet = Scenes::Find<RovatCrazy::Bullet>();
  Shoot({1, 0});
  // Only 40 pixels from the new right edge, which the bullet reaches only if the wall has moved
  // out with the window.
  EXPECT_TRUE(WaitUntil([&] { return PlayDriver::PointOf(bullet).x > 920; }, 1));
}

TEST_F(CrazyPlay, BackLeavesEveryPhaseWithTheHubTakingInput) {
  LaunchToLevel(1);
  // Entering the level again after each way out is itself the check that the hub takes input.
  TapBack();  // While Rovat walks in.

  EnterLevel(1);
  player->UntilVisible("Playing UI");
  TapBack();  // While the bar fills.

  EnterLevel(1);
  UntilState("playing");
  Shoot({1, 0.1F});
  TapBack();  // With a bullet in flight.

  // The scare's input block begins behind the closing curtain, and ends with the scene.
  EnterLevel(1);
  player->Until("the last second", [] { return Timer() == "00:01"; });
  Wait(0.8);
  TapBack();

  // So does the rescue's.
  EnterLevel(1);
  UntilState("playing");
  // One hit now cures him, and since he stands still the straight shot can meet him while the
  // scene is being left.
  Boss()->currentHp = 1;
  Boss()->StopMove();
  Shoot({0, 1});
  TapBack();
  OpenLevelChoice();
}

TEST_F(CrazyPlay, ALevelWithoutARowCanStillBeLeft) {
  AllowError("Cannot find row with id: 1");
  LaunchToHub();
  // Done after the launch and before the level is entered, so that the mode starts with no row to
  // find.
  RovatCrazy::RovatCrazyLevelTable::SetListRow({});
  EnterLevel(1);
  // Long enough for an error repeated from frame to frame to show up in the count.
  Wait(10);
  EXPECT_EQ(log.Count("Cannot find row with id: 1"), 1);
  EXPECT_FALSE(PlayDriver::IsVisible("Playing UI"));
  TapBack();
}

TEST_F(CrazyPlay, TheSlingshotFiresOnlyWithAimAndAmmunition) {
  LaunchToLevel(1);
  Wait(2);
  Shoot({0, 1});
  EXPECT_TRUE(IsLoaded()) << "play has not begun";
  UntilState("playing");

  player->Press(PixelAt({0, 0}));
  player->Release();
  Wait(0.1);
  EXPECT_TRUE(IsLoaded()) << "a pad at its rest point aims nowhere";
  EXPECT_EQ(Bullets(), 20);

  // Pulled 3 units up, the pad stops 1 unit from its rest point. Releasing it there fires the one
  // bullet that is counted below.
  player->Press(PixelAt({0, 3}));
  EXPECT_LT(glm::distance(PlaceOf("Pad"), PlaceOf("Barrel") + Vec2(0, 1)), 1e-3F);
  player->Release();
  Shoot({0, 1});
  Wait(0.9);
  EXPECT_EQ(Bullets(), 19) << "the second release came before the reload";
  EXPECT_LT(glm::distance(PlaceOf("Pad"), PlaceOf("Barrel")), 0.05F);

  while (Bullets() > 0) {
    player->Until("the reload", IsLoaded);
    // Shot sideways, so that the bullets are spent without ending the level. The label is coloured
    // only when 10 or 5 are left.
    Shoot({1, 0});
    Wait(0.45);
    EXPECT_EQ(Find<Text>("Bullets/Label")->color != Color::White(), Bullets() == 10 || Bullets() == 5) << Bullets();
  }
  Wait(1.5);
  // With no ammunition left the holder stays empty, however long the wait.
  EXPECT_FALSE(IsLoaded());
  Shoot({0, 1});
  Wait(0.1);
  EXPECT_EQ(Bullets(), 0);
}

TEST_F(CrazyPlay, AMissBouncesFiveTimesAndThenRovatLaughs) {
  LaunchToLevel(1);
  UntilState("playing");
  const auto bullet = Scenes::Find<RovatCrazy::Bullet>();
  Shoot({1, 0});
  int turns = 0;
  float heading = 1;
  float x = bullet->GetTransform().Position().x;
  while (bullet && IsPlaying()) {
    // std::exchange stores the new place and returns the old one, so `step` is the way covered in
    // one frame. A sign against the heading means that the bullet has turned at a wall.
    const float step = bullet->GetTransform().Position().x - std::exchange(x, bullet->GetTransform().Position().x);
    if (step * heading < 0) {
      heading = -heading;
      ++turns;
    }
    Step();
  }
  EXPECT_EQ(turns, 5);
  EXPECT_EQ(Find<Puppet>("Visual/Rovat")->Animation(), "Angry_Eat");
  Wait(1.1);
  EXPECT_EQ(Find<Puppet>("Visual/Rovat")->Animation(), "Angry_Idle");
}

TEST_F(CrazyPlay, TheLastHitCuresRovatOnceAndForGood) {
  LaunchToLevel(1);
  UntilState("playing");
  // Sent off first, so that a bullet is still in flight when the last hit falls.
  Shoot({1, 0});
  Wait(2);
  int rescues = 0;
  Boss()->onDead.Add([&] { ++rescues; });
  Boss()->currentHp = 0.5F;
  Boss()->TakeDamage(1);
  // The second hit finds him cured already: the health must stay at 0 rather than go below, and
  // onDead must not fire again.
  Boss()->TakeDamage(1);
  EXPECT_EQ(Boss()->currentHp, 0);
  EXPECT_EQ(rescues, 1);

  // The stray shot bursts while he is giving thanks.
  ExpectWin(1);
  EXPECT_TRUE(PlayDriver::Shows("谢谢，没有你，我会成为怪物"));
  EXPECT_EQ(Find<Puppet>("Visual/Rovat")->Animation(), "Idle");
}

TEST_F(CrazyPlay, ARandomPathOfOnePointEndsThere) {
  LaunchToLevel(1);
  UntilState("playing");
  // With a single point there is no other to walk to next, so he must arrive and stay there.
  Boss()->SetListPoint({Find("Front Left")});
  Wait(5);
  EXPECT_LT(glm::distance(PlayDriver::PointOf(Boss()), PlayDriver::PointOf("Front Left")), 10);
}

TEST_F(CrazyPlay, RovatCanBeSentToHisFirstPointAndMadeToVanish) {
  LaunchToLevel(1);
  UntilState("playing");
  Boss()->MoveWithListPoint()->ResetMove();
  const auto boss = Boss();
  boss->Dead();
  // He vanishes about 2 s after Dead: still active at 1.9 s, gone at 2.1 s.
  Wait(1.9);
  EXPECT_LT(glm::distance(PlayDriver::PointOf(boss), PlayDriver::PointOf("Back Left")), 1);
  EXPECT_TRUE(boss->Object().IsActive());
  Wait(0.2);
  EXPECT_FALSE(boss->Object().IsActive());
}

TEST_F(CrazyPlay, PlayDrawsInFewCalls) {
  LaunchToLevel(1);
  UntilState("playing");
  ShootAtRovat();
  player->UntilVisible("Burst");
  // Captured only once the burst is visible, so that its drawing is part of the count.
  Offscreen::Capture();
  EXPECT_LE(Offscreen::DrawCalls(), 40);
}

TEST_F(CrazyPlay, NoFrameOfPlayWaitsForAFile) {
  LaunchToLevel(1);
  // Taken after the level has loaded, so any file read from here through the win and the
  // advertisement counts as a stall.
  const int read = AssetFiles::FilesRead();
  PlayWell();
  ExpectWin(1);
  WatchAd(kClaim, "Popup Win/Content/Button Next");
  EXPECT_EQ(AssetFiles::FilesRead(), read) << "while winning";

  TapNext();
  // Taken anew, because starting the next level may read files.
  const int reloaded = AssetFiles::FilesRead();
  ExpectLoss(2);
  EXPECT_EQ(AssetFiles::FilesRead(), reloaded) << "while losing";
}

class CrazyShapes : public CrazyPlay, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(CrazyShapes, EveryPhaseFitsTheScreen) {
  // Must precede the launch, which opens the window at this size.
  std::tie(options.width, options.height) = GetParam();
  LaunchToHub();
  OpenLevelChoice();
  Look("0_levels");
  player->Tap("Panel/Level 1");
  player->UntilScene(profile.sceneName);
  Wait(4.2);
  Look("1_intro");
  UntilState("playing");
  Wait(0.5);
  Look("2_hint");
  ShootAtRovat();
  player->UntilVisible("Burst");
  Wait(0.1);
  // The press is held while the picture is taken, so that it shows the pad drawn back; the release
  // then fires.
  player->Press(PixelAt({0.5F, -1}));
  Look("3_hit");
  player->Release();
  PlayWell();
  player->Until("the thanks", [] { return PlayDriver::Shows("成为怪物"); }, 10);
  Look("4_thanks");
  ExpectWin(1);
  Look("5_win");
  // Goes on to level 2, which is left to run out of time for the pictures of the scare and the
  // defeat.
  TapNext();
  UntilState("pre_lose");
  Wait(0.6);
  Look("6_time_out");
  Wait(4);
  Look("7_scare");
  ExpectLoss(2);
  Look("8_lose");
}

// Sides of 9:16, 3:4 and 3:7, from a wide screen to a very tall one.
INSTANTIATE_TEST_SUITE_P(Screens, CrazyShapes,
                         testing::Values(std::pair(540, 960), std::pair(720, 960), std::pair(540, 1260)));

}  // namespace
}  // namespace rq

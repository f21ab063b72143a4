/*
 * Plays rounds of the invaders game with a simulated finger and checks waves, knives, boosters,
 * pay and defeat against the screen, the log and the saved data. Tests give an aim as an offset
 * from the launcher in world units, and Finger turns it into a pixel for the main camera. Defend
 * plays by itself until a condition holds or the round is over, so the caller has to check which
 * of the two it was. References to bosses, moths and knives turn null once their object is gone,
 * and several waits and loops end on that.
 */
#include <algorithm>
#include <random>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "economy/player/tracking_di.h"
#include "engine/assets/assets.h"
#include "engine/gui/text.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "games/quendle/invaders/guide_line.h"
#include "games/quendle/invaders/invaders_di.h"
#include "games/quendle/invaders/invaders_manager.h"
#include "games/quendle/invaders/knife_bullet.h"
#include "games/quendle/invaders/quendle_boss.h"
#include "quendle_play.h"

namespace rq {
namespace {

using namespace QuendleInvaders;
using testing::ElementsAre;

constexpr auto kMode = Quendle::QuendleGameType::QuendleInvaders;
constexpr char kWave[] = "QuendleInvadersManager.waveText";
constexpr char kHits[] = "QuendleInvadersManager.angryCountText";
constexpr char kCentreText[] = "QuendleInvadersManager.introduceText";
constexpr char kSlowTime[] = "QuendleBooster.slowTimeCountText";
constexpr char kSlow[] = "QuendleBooster.buttonSnow";
constexpr char kAddKnife[] = "QuendleBooster.buttonAddKnife";
constexpr char kUpgrade[] = "QuendleBooster.buttonUpgrade";
constexpr char kFindWay[] = "QuendleBooster.buttonFindWay";
constexpr char kWon[] = "PopupWinQuendleClone.buttonMultiRewardByAds";
// The revive button also serves as the sign that the round is lost.
constexpr char kLost[] = "PopupLoseQuendleClone.buttonAdsRevive";

class InvadersPlay : public QuendlePlay {
 protected:
  // Something of that name has to be active, because at(0) throws on an empty list. With several,
  // the first one counts.
  static Vec2 PlaceOf(const Target& target) { return target.ActiveObjects().at(0)->transform.Position(); }
  static int Knives() { return std::stoi(Read("KnifePick.knifeCountText")); }
  static bool IsOver() { return PlayDriver::IsVisible(kWon) || PlayDriver::IsVisible(kLost); }
  // The slash belongs to the match: without it, wave 1 would also be found in "波10/15".
  static bool IsAtWave(int number) { return Read(kWave).starts_with(fmt::format("波{}/", number)); }
  static bool ShowsSet(std::string_view colour) {
    const auto painting = Assets::Load<Sprite>(fmt::format("sprites/invaders/set_{}.svg", colour));
    return Find<SpriteRenderer>("Painting")->sprite == painting;
  }

  static std::vector<Vec2> Dots() {
    std::vector<Vec2> dots;
    for (const auto dot : Scenes::FindAll<Quendle::Guide>()) dots.emplace_back(dot->GetTransform().Position());
    return dots;
  }

  /// The pixel that lies at that offset from the launcher.
  static Vec2 Finger(Vec2 aim) { return Camera::Main()->WorldToScreenPoint(Vec3(PlaceOf("KnifePick") + aim, 0)); }

  // Pressing and releasing on the same spot is enough to throw; no drag is needed.
  void Throw(Vec2 aim) {
    player->Press(Finger(aim));
    player->Release();
  }

  void UntilWave(int number) {
    player->Until("the wave is announced", [&] { return IsAtWave(number); });
  }

  /// How fast the first invader that is there, or comes, is seen to move.
  float MeasureSpeed() {
    // Both readings take the first active invader, so it has to live and stay first for the half
    // second. Half a unit travelled in 0.5 seconds gives a speed of 1.
    player->UntilVisible("QuendleEnemy");
    const Vec2 before = PlaceOf("QuendleEnemy");
    player->Wait(0.5);
    return glm::distance(before, PlaceOf("QuendleEnemy")) / 0.5F;
  }

  /// Throws at whatever is nearest to the brain, about once a second and up to two degrees off, until `done`.
  void Defend(const std::function<bool()>& done, bool sparesBoss = false) {
    const double limit = Time::RealNow() + 900;
    while (!done() && !IsOver()) {
      // Ends a round that never gets anywhere. A failed ASSERT leaves only this function, so the
      // calling test still runs on.
      ASSERT_LT(Time::RealNow(), limit);
      const auto prey = Nearest(sparesBoss);
      if (!prey) {
        player->Wait(0.1);
        continue;
      }
      player->Press(Finger(AimAt(*prey)));
      player->Wait(0.25);
      // The prey has moved on during the wait, so the aim is renewed. If it has died meanwhile,
      // the reference is null and the knife goes where it was first aimed.
      if (prey) player->Move(Finger(AimAt(*prey)));
      player->Release();
      // With the 0.25 seconds of aiming this makes 0.95 seconds from throw to throw.
      player->Wait(0.7);
    }
  }

 private:
  static Ref<GameObject> Nearest(bool sparesBoss) {
    std::vector<Ref<GameObject>> seen;
    for (const Collider2D* collider : Collider2D::Enabled()) {
      GameObject& object = collider->Object();
      // Goes by colliders that are enabled. The boss is recognized through the parents, so sparing
      // it leaves out the parts that belong to it as well.
      if (object.tag == kEnemyTag && !(sparesBoss && object.GetComponentInParent<QuendleBoss>())) {
        seen.emplace_back(object);
      }
    }
    const auto distance = [](Ref<GameObject> object) {
      return glm::distance(Vec2(object->transform.Position()), PlaceOf("KnifePick"));
    };
    // The minimum of an empty range is undefined, so having no prey is answered with null first.
    return seen.empty() ? nullptr : std::ranges::min(seen, {}, distance);
  }

  Vec2 AimAt(const GameObject& prey) {
    // The remainder runs from 0 to 400, which gives -2 to 2 degrees in steps of a hundredth. A
    // remainder of 250 gives 0.5.
    const float tremble = static_cast<float>(hand() % 401) / 100 - 2;
    const float angle = AngleOf(Vec2(prey.transform.Position()) - PlaceOf("KnifePick")) + tremble;
    const Vec2 aim = RotationZ(angle) * Vec3(3.3F, 0, 0);
    // A release below the launcher throws nothing, so the aim is kept at least 0.1 above it. A
    // prey level with the launcher, at y = 0, is aimed at with 0.1.
    return {aim.x, std::max(aim.y, 0.1F)};
  }

  // Default seeded and new for each test, so the hand trembles in the same sequence on every run.
  std::minstd_rand hand;
};

TEST_F(InvadersPlay, GoodAimWinsTheFirstDifficultyWithTheKnivesGivenAndIsPaid) {
  Enter(kMode);
  player->Wait(6.5);
  Look("introduction");
  UntilWave(1);
  player->Wait(1);
  EXPECT_EQ(Read(kWave), "波1/7");
  EXPECT_EQ(Read(kCentreText), "波1");
  EXPECT_TRUE(PlayDriver::IsVisible("KnifePick.dragHint"));
  Look("first_wave");

  Defend([] { return PlayDriver::IsVisible("QuendleBoss"); });
  EXPECT_FALSE(PlayDriver::IsVisible("KnifePick.dragHint"));
  EXPECT_TRUE(IsAtWave(5));
  EXPECT_TRUE(ShowsSet("green"));
  // Kept as a reference to this one boss, whose health the next wait watches for the first hit.
  const auto boss = Scenes::Find<QuendleBoss>();
  EXPECT_EQ(boss->Health(), 5);
  Defend([&] { return boss->Health() < 5; });
  player->Wait(5);
  Look("boss");

  Defend([] { return IsAtWave(6); });
  EXPECT_TRUE(ShowsSet("red"));
  Defend([] { return PlayDriver::IsVisible("Helmeted"); });
  player->Wait(1);
  Look("red_set");
  Defend(IsOver);
  ASSERT_TRUE(PlayDriver::IsVisible(kWon));
  player->Wait(1);
  Look("won");
  EXPECT_EQ(ClaimPlain(), 150);
  EXPECT_EQ(log.Count("event start_quendle_invader max_wave=\"7\""), 1);
  EXPECT_EQ(log.Count("event win_quendle_invader"), 1);
  EXPECT_EQ(DataSystem::TrackingDI::GetMiniGameNumberWin(MiniGameId::quendle_invader), 1);

  Next();
  UntilWave(1);
  // The win has raised the difficulty: the next round has 10 waves where the first had 7.
  EXPECT_EQ(Read(kWave), "波1/10");
  EXPECT_NEAR(MeasureSpeed(), 1, 0.01);
}

TEST_F(InvadersPlay, TheLongestRoundHasThreeBossesAndCanBeWon) {
  Enter(kMode);
  // The round already entered began at the old difficulty, so the test goes home and enters anew
  // to get the harder one.
  for (int win = 0; win < 4; ++win) QuendleInvadersDI::UpDifficultData();
  player->Wait(2);
  GoHome();
  EnterFromCharacterChoice(kMode);

  std::vector<std::string> bosses;
  while (!IsOver()) {
    Defend([] { return PlayDriver::IsVisible("QuendleBoss"); });
    const auto boss = Scenes::Find<QuendleBoss>();
    // Defend also returns when the round is over. Then there is no boss to record, and the loop
    // has to end.
    if (!boss) break;
    bosses.push_back(fmt::format("{} {} {}", Read(kWave), boss->Health(), ShowsSet("purple") ? "purple" : "other"));
    player->Wait(4);
    Look(fmt::format("boss_{}", bosses.size()));
    // The reference turns null when this boss is gone, so the next turn of the loop cannot record
    // it twice.
    Defend([&] { return !boss; });
  }
  EXPECT_THAT(bosses, ElementsAre("波5/15 5 other", "波10/15 7 purple", "波15/15 10 purple"));
  EXPECT_TRUE(PlayDriver::IsVisible(kWon));
  EXPECT_NEAR(QuendleInvadersDI::CurrentSpeed(), 1.6, 0.001);
}

TEST_F(InvadersPlay, FiveInvadersLoseTheRoundAndAReplayStartsOver) {
  Enter(kMode);
  UntilWave(2);
  player->Wait(1);
  // Nothing was thrown in the first wave, so its three invaders have all got through.
  EXPECT_EQ(Read(kHits), "3/5");
  // The lamps count from 0: with three hits, 0 to 2 are lit and 3 is not.
  EXPECT_TRUE(PlayDriver::IsVisible("Lamp 2"));
  EXPECT_FALSE(PlayDriver::IsVisible("Lamp 3"));

  // The finger stays down while the base breaks, to show that the guide line goes away without a
  // release.
  player->Press(Finger({1, 3}));
  player->UntilGone("PlayerInvadersBase");
  player->Wait(0.3);
  EXPECT_TRUE(Dots().empty());
  Look("broken");
  player->Release();
  player->UntilVisible(kLost);
  player->Wait(1);
  Look("lost");
  EXPECT_EQ(log.Count("event lose_quendle_invader"), 1);
  EXPECT_EQ(DataSystem::TrackingDI::GetMiniGameNumberLose(MiniGameId::quendle_invader), 1);

  Replay();
  UntilWave(1);
  EXPECT_EQ(Read(kWave), "波1/7");
  EXPECT_EQ(Coins(), 0);
}

TEST_F(InvadersPlay, TheBossArrivingLosesAtOnceAndAReviveResumesItsWave) {
  Enter(kMode);
  // Clears away the other invaders but spares the boss, so that the boss alone can end the round.
  Defend([] { return PlayDriver::IsVisible("QuendleBoss") && !PlayDriver::IsVisible("QuendleEnemy"); }, true);
  const Vec3 spot = Find("Weak Spot")->transform.LocalPosition();
  player->Wait(3.1);
  EXPECT_NE(Find("Weak Spot")->transform.LocalPosition(), spot);
  // No invader has got through, so the loss that follows cannot come from the hit counter.
  EXPECT_EQ(Read(kHits), "0/5");
  player->UntilGone("PlayerInvadersBase");
  EXPECT_TRUE(PlayDriver::IsVisible("QuendleBoss"));
  Revive();

  int labels = 0;
  bool wasShown = false;
  player->Until(
      "the wave comes",
      [&] {
        const bool shown = PlayDriver::IsVisible(kCentreText);
        // Adds one only when the label turns from hidden to shown. Staying visible for many frames
        // still counts once, while a second announcement would make it 2.
        labels += shown && !wasShown;
        wasShown = shown;
        return PlayDriver::IsVisible("QuendleEnemy");
      },
      5);
  EXPECT_EQ(labels, 1);
  EXPECT_EQ(Read(kWave), "波5/7");
  EXPECT_EQ(Read(kHits), "0/5");
  EXPECT_EQ(Knives(), 22);
  EXPECT_FALSE(PlayDriver::IsVisible("QuendlePuppetAnimation"));
  EXPECT_NEAR(QuendleInvadersDI::CurrentSpeed(), 1.15, 0.001);
  EXPECT_FALSE(QuendleInvadersDI::CheckContinueGame());
}

TEST_F(InvadersPlay, OnlyAnAimedReleaseSpendsAKnifeAndFiveMoreHelpWhenTheyRunOut) {
  Enter(kMode);
  player->Wait(2);
  Throw({0, 3});  // Quendle is still talking.
  UntilWave(1);
  // Let go below the launcher, the aim is taken back.
  player->Drag(Finger({1, 3}), Finger({0, -1}));
  // Practically no distance from the launcher, so this is no aim either.
  Throw({0, 0.001F});
  // The press begins on a button, so it must not become a throw although it ends in a good place.
  player->Drag("QuendleBooster.buttonSnow", Finger({0, 3}));
  EXPECT_EQ(Knives(), 8);
  EXPECT_FALSE(PlayDriver::IsVisible("KnifeBullet"));

  for (int knife = 0; knife < 8; ++knife) Throw({3, 0.1F});
  EXPECT_EQ(Knives(), 0);
  // Spending the last knife says nothing yet. The message belongs to the attempt to throw without
  // one.
  player->Wait(1.5);
  EXPECT_FALSE(PlayDriver::Shows("Out of knives"));
  for (int time = 0; time < 4; ++time) {
    Throw({0, 3});
    player->Wait(0.3);
  }
  // Each toast has a text of its own, so a repeated message would be counted more than once.
  const auto toasts = Scenes::FindAll<Text>();
  EXPECT_EQ(std::ranges::count_if(toasts, [](const auto& text) { return text->GetText() == "Out of knives"; }), 1)
      << "throwing on with no knives tells it once";
  EXPECT_FALSE(PlayDriver::IsVisible("KnifeBullet"));
  Look("out_of_knives");

  // One is owned, one is bought and one is earned with an advertisement.
  GiveCoins(60);
  for (const int expected : {5, 10, 15}) {
    player->Tap(kAddKnife);
    player->Until("the knives come", [&] { return Knives() == expected; }, 5);
  }
  // The 60 coins went on the second five knives; the first and third cost none.
  EXPECT_EQ(Coins(), 0);
  Throw({0, 3});
  EXPECT_EQ(Knives(), 14);
  UntilWave(2);
  EXPECT_EQ(Knives(), 11);
}

TEST_F(InvadersPlay, ARoundStandsStillWhilePausedAndOutlastsAdvertisementsThatFailOrComeLate) {
  Enter(kMode);
  player->UntilVisible("QuendleEnemy");
  // The slow is running when the pause begins, so its clock is tested along with the invaders.
  player->Tap(kSlow);
  player->SetPaused(true);
  const Vec2 place = PlaceOf("QuendleEnemy");
  player->Wait(60);
  EXPECT_EQ(PlaceOf("QuendleEnemy"), place);
  player->SetPaused(false);
  // After 60 seconds of pause the slow still has to end within the 6 allowed here, so it may
  // neither hang nor start over.
  player->Until("the slow is over", [] { return Read(kSlowTime).empty(); }, 6);

  SetRewardedAd("[60, Displayed, Card, Reward, Closed]");
  player->Tap(kSlow);
  player->Until("the round is lost", [] { return PlayDriver::IsVisible(kLost); }, 60);
  player->Until("the reward", [&] { return log.Count("event ads_reward_complete") > 0; }, 60);
  // A base speed of 1 is the normal one; the late reward must leave it alone.
  EXPECT_EQ(QuendleInvadersDI::BaseSpeed(), 1) << "The slow came after the round was lost.";

  SetRewardedAd("[DisplayFailed]");
  AllowError("ads show failed");
  player->Wait(3);
  player->Tap(kLost);
  player->Wait(3);
  // The advertisement was never shown, so no right to continue may be left behind.
  EXPECT_FALSE(QuendleInvadersDI::CheckContinueGame());
  SetRewardedAd("[Displayed, Card, Reward, Closed]");
  player->Wait(10);
  Revive();
  EXPECT_NEAR(MeasureSpeed(), 1, 0.01);
  EXPECT_TRUE(IsAtWave(2));
}

TEST_F(InvadersPlay, TheSlowLastsFiveSecondsAndNeverBeyondItsScene) {
  Enter(kMode);
  GiveCoins(80);
  const float normal = MeasureSpeed();
  player->Tap(kSlow);
  // Tapped while the first slow is running, this must neither buy another nor take any of the 80
  // coins.
  player->Tap(kSlow);
  EXPECT_EQ(Coins(), 80);
  EXPECT_NEAR(MeasureSpeed(), normal / 2, 0.01);
  std::vector<std::string> clock;
  // Measuring the speed has used up half a second, so the readings fall at 0.5, 1.5 and so on.
  // With 4.5 seconds left the clock shows 00:05, so it rounds up; at 5.5 seconds it is empty.
  for (int second = 0; second < 6; ++second) {
    clock.push_back(Read(kSlowTime));
    if (second == 3) Look("slow");
    if (second < 5) player->Wait(1);
  }
  EXPECT_THAT(clock, ElementsAre("00:05", "00:04", "00:03", "00:02", "00:01", ""));
  EXPECT_NEAR(MeasureSpeed(), normal, 0.01);

  // The slow that was owned is spent, so this one costs the whole 80 coins. It is still running
  // when the scene is left.
  player->Tap(kSlow);
  EXPECT_EQ(Coins(), 0);
  GoHome();
  EnterFromCharacterChoice(kMode);
  EXPECT_NEAR(MeasureSpeed(), normal, 0.01);
}

TEST_F(InvadersPlay, ASlowOrAReviveLeftInTheSaveDoesNotReachARoundFromTheHub) {
  EarlierRun([&] {
    LaunchToHub();
    // Writes the state straight into the save, as a run that was cut short could leave it: a later
    // wave, a slow in force and a revive pending.
    QuendleInvadersDI::UpwaveData(false);
    QuendleInvadersDI::BaseSpeedAfterUseItemSlow(true);
    QuendleInvadersDI::SetContinueGame(true);
  });
  Enter(kMode);
  EXPECT_NEAR(MeasureSpeed(), 1, 0.01);
  EXPECT_TRUE(IsAtWave(1));
}

TEST_F(InvadersPlay, TheUpgradeKillsArmourAtOnceAndLikeTheFullLineEndsWithItsWave) {
  Enter(kMode);
  GiveCoins(1000);
  Defend([] { return IsAtWave(4); });
  // The second tap on each button has to do nothing: one of each is owned, and neither may be
  // bought on top while in use.
  for (const char* button : {kUpgrade, kUpgrade, kFindWay, kFindWay}) player->Tap(button);
  EXPECT_EQ(Coins(), 1000);
  EXPECT_EQ(Target("In Use").ActiveObjects().size(), 2U);

  Defend([] { return PlayDriver::IsVisible("Armoured"); });
  // The armour is a child object, so its parent is followed to see when the whole moth dies.
  const auto armoured = Target("Armoured").ActiveObjects().at(0)->Parent();
  player->Wait(1);
  player->Press(Finger(PlaceOf(armoured) - PlaceOf("KnifePick")));
  EXPECT_GT(Dots().size(), 100U);
  Look("full_line");
  player->Release();
  player->Wait(0.2);
  EXPECT_TRUE(PlayDriver::IsVisible("KnifeBullet.trailUpgradeDamage"));
  Look("upgraded_knife");
  player->Until("the armoured moth is dead", [&] { return !armoured; }, 1);
  player->Wait(0.15);
  Look("burst");

  Defend([] { return IsAtWave(5); });
  player->Press(Finger({0, 3}));
  // The full line had more than 100 dots; 50 at most shows that the new wave is back to the short
  // one.
  EXPECT_LE(Dots().size(), 50U);
  EXPECT_FALSE(PlayDriver::IsVisible("In Use"));
  player->Release();
  EXPECT_FALSE(PlayDriver::IsVisible("KnifeBullet.trailUpgradeDamage"));
}

TEST_F(InvadersPlay, TheWallsFollowAResizedWindow) {
  Enter(kMode);
  UntilWave(1);
  Screen::SetSize(720, 960);
  Step(2);
  Throw({3, 0.5F});
  float reach = 0;
  // Looks at every frame until the knife is gone and keeps the largest x, which is where it turned
  // back at the right wall.
  for (; PlayDriver::IsVisible("KnifeBullet"); Step()) reach = std::max(reach, PlaceOf("KnifeBullet").x);
  EXPECT_NEAR(reach, 4.8, 0.3);
}

using InvadersShapePlay = OnScreen<InvadersPlay>;
INSTANTIATE_TEST_SUITE_P(Screens, InvadersShapePlay, kScreenShapes);

TEST_P(InvadersShapePlay, EveryPhaseFits) {
  Enter(kMode);
  GiveCoins(1000);
  LookAfter(6.5, "1_introduction");
  UntilWave(1);
  LookAfter(1, "2_first_wave");
  Defend([] { return PlayDriver::IsVisible("QuendleBoss"); });
  player->Wait(6);
  // All four boosters are tapped during the boss's wave, so that the picture shows them together.
  for (const char* button : {kSlow, kAddKnife, kUpgrade, kFindWay}) player->Tap(button);
  player->Press(Finger({2, 3}));
  LookAfter(1, "3_boss");
  player->Release();
  player->UntilGone("PlayerInvadersBase");
  LookAfter(2.5, "4_broken");
  Revive();
  Defend([] { return Read(kCentreText) == "你赢了"; });
  Look("5_won");
}

TEST_P(InvadersShapePlay, OnASecondVisitKnivesFollowTheFullLineThroughOneBounce) {
  Enter(kMode);
  UntilWave(1);
  player->Press(Finger({1, 3}));
  const size_t shortLine = Dots().size();
  EXPECT_EQ(shortLine, 18U);
  player->Release();
  GoHome();

  EnterFromCharacterChoice(kMode);
  UntilWave(1);
  player->Press(Finger({1, 3}));
  // A second visit alone does not lengthen the line; only the booster tapped below does.
  EXPECT_EQ(Dots().size(), shortLine);
  player->Release();
  player->Tap(kFindWay);
  // The loop below follows whichever knife it finds, so the earlier one has to be gone first.
  player->UntilGone("KnifeBullet");

  // Low on a side, high on a side, and the top.
  for (const Vec2 aim : {Vec2(3, 1), Vec2(-2, 3.2F), Vec2(0.8F, 4)}) {
    player->Press(Finger(aim));
    const auto dots = Dots();
    EXPECT_GT(dots.size(), 110U);
    Look(fmt::format("line_{}", aim.x));
    player->Release();

    float furthest = 0;
    Vec2 heading{0};
    // Measures in each frame how far the knife is from its nearest dot, and keeps the worst case.
    // The last heading outlives the knife, so it is the one after the bounce. If no knife came, it
    // would stay zero and fail the checks below.
    while (const auto knife = Scenes::Find<KnifeBullet>()) {
      const Vec2 place = knife->GetTransform().Position();
      const auto distance = [&](Vec2 dot) { return glm::distance(dot, place); };
      furthest = std::max(furthest, distance(std::ranges::min(dots, {}, distance)));
      heading = knife->GetTransform().Up();
      Step();
    }
    EXPECT_LT(furthest, 0.45) << aim.x;
    // A side turns x round and the top turns y round, but neither changes the size of x.
    EXPECT_NEAR(std::abs(heading.x), std::abs(Normalized(aim).x), 0.001);
    // Each aim points upwards, so one bounce makes the product negative. Aim (3, 1) comes back
    // from the right side with x below 0 and y above 0; aim (0.8, 4) leaves the top with x above 0
    // and y below 0. With no bounce or with two, the product would be positive.
    EXPECT_LT(heading.x * heading.y * aim.x, 0) << "It bounces exactly once";
  }
}

}  // namespace
}  // namespace rq

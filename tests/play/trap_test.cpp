/*
 * Plays whole rounds of the trap game through the player driver and checks clock, waves, traps,
 * coins and counters along the way. Most tests enter the mode, let a TrapDodger survive to a
 * chosen second or stand still to lose, and then read the round's state from the scene and from
 * QuendleTrapDI. The round starts only with a press on the play area, so tests that place their
 * own traps never press. The last test needs no game: it draws from TrapPlacement directly.
 */
#include <map>
#include <set>

#include "economy/player/tracking_di.h"
#include "engine/assets/assets.h"
#include "engine/gui/image.h"
#include "engine/host/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scenes.h"
#include "games/quendle/trap/trap_di.h"
#include "games/quendle/trap/trap_manager.h"
#include "games/quendle/trap/trap_placement.h"
#include "games/quendle/trap/trap_resource.h"
#include "quendle_play.h"
#include "trap_dodger.h"

namespace rq {
namespace {

using namespace QuendleTrap;
using DataSystem::TrackingDI::GetMiniGameNumberLose;
using DataSystem::TrackingDI::GetMiniGameNumberWin;

constexpr auto kMode = Quendle::QuendleGameType::QuendleTrap;
constexpr char kBomb[] = "QuendleTrapManager.helpButton";

class TrapPlay : public QuendlePlay {
 protected:
  // Looked up anew on each call, so that no test keeps a manager across a replay or a return home.
  // The result is dereferenced unchecked: call it only while the trap scene is open.
  static QuendleTrap::UI::QuendleTrapManager& Round() { return *Scenes::Find<QuendleTrap::UI::QuendleTrapManager>(); }
  static std::string Clock() { return Read("QuendleTrapManager.timeText"); }
  static std::vector<Ref<TrapBase>> Traps() { return Scenes::FindAll<TrapBase>(); }
  static int PartsLeft() { return static_cast<int>(Target("LoosePart").ActiveObjects().size()); }

  static bool ShowsSet(const std::string& colour) {
    return Find<SpriteRenderer>("Cellar/Wall")->sprite ==
           Assets::Load<Sprite>("sprites/trap/cellar_" + colour + ".svg");
  }

  // Also stops when the round completes early, or a loss would keep the loop running for good.
  // Callers therefore check the clock or the state afterwards to learn which of the two ended it.
  static void DodgeUntil(TrapDodger& dodger, int secondsLeft) {
    while (Round().CurrentTime() > secondsLeft && !Round().IsCompleted()) dodger.Dodge();
  }

  void DodgeToTheEnd() {
    // Constructing the dodger presses the finger down, which starts the clock. It has no
    // destructor that lifts the finger, hence the Release below.
    TrapDodger dodger(*player);
    DodgeUntil(dodger, 0);
    player->Release();
  }

  void StandStillToTheEnd() {
    player->Tap("PlayerMove");
    player->Until("the round ends", [] { return Round().IsCompleted(); }, 31);
  }

  /// A trap on the bottom edge, before the clock has started.
  Ref<TrapBase> Place(TrapType kind, float x) {
    player->UntilVisible("PlayerMove");
    // The value of the TrapType is the index into trapTemplates, so the two must keep the same
    // order; at() throws for a kind without a template.
    const auto original = QuendleTrapResource::Instance()->trapTemplates.at(static_cast<size_t>(kind));
    return Instantiate(original, Vec3(x, -Round().RangeMoveY, 0));
  }
};

using TrapPlayOnScreen = OnScreen<TrapPlay>;
INSTANTIATE_TEST_SUITE_P(Screens, TrapPlayOnScreen, kScreenShapes);

TEST_P(TrapPlayOnScreen, ACarefulPlayerWinsEveryDifficultyAndEachPaysMore) {
  Enter(kMode);
  Wait(7);
  Look("introduction");
  player->UntilVisible("Drag Hint");
  Wait(5);
  EXPECT_TRUE(PlayDriver::Shows("Hold and drag to dodge"));
  EXPECT_TRUE(Traps().empty());
  Look("hint");

  int wins = 0;
  // Each pair is the length of the round and its pay. The fifth repeats the fourth: length and pay
  // stop rising after three wins, while the difficulty goes on counting to 5.
  for (const auto& [seconds, coins] : {std::pair{20, 100}, {23, 115}, {26, 130}, {30, 145}, {30, 145}}) {
    SCOPED_TRACE(wins);
    player->UntilVisible("Drag Hint");
    EXPECT_EQ(Clock(), fmt::format("00:{}", seconds));
    DodgeToTheEnd();
    ASSERT_EQ(Clock(), "00:00");
    EXPECT_TRUE(Traps().empty());
    EXPECT_GT(log.Count(fmt::format("win_quendle_trap max_time=\"{}\"", seconds)), 0);
    EXPECT_EQ(QuendleTrapDI::GetCurrentDifficult(), ++wins);
    Wait(2);
    if (wins == 1) Look("won");
    EXPECT_EQ(ClaimPlain(), coins);
    if (wins == 1) Look("paid");
    Next();
  }
  EXPECT_EQ(GetMiniGameNumberWin(MiniGameId::quendle_trap), wins);
}

TEST_P(TrapPlayOnScreen, TheLongestRoundRunsThroughTheSetsSpeedsAndWaves) {
  EarlierRun([&] {
    LaunchToHub();
    // Three steps of difficulty, stored by an earlier run, lead to the fourth length in the list
    // above, 30 seconds.
    for (int win = 0; win < 3; ++win) QuendleTrapDI::UpDifficultData();
  });
  Enter(kMode);
  TrapDodger dodger(*player);

  struct Moment {
    int secondsLeft;
    const char* clock;
    const char* set;
    float speed;
    int wave;
  };
  // A wave lasts four seconds, so the wave is (30 - secondsLeft) / 4 rounded down: 27 gives 0, 26
  // gives 1, 1 gives 7. The pairs 22 and 21, 14 and 13, 6 and 5 stand on both sides of a change of
  // speed; the last of these keeps the purple set. The moments must run downwards, since the
  // dodger can only play forward.
  for (const Moment& moment : {Moment{27, "00:27", "green", 1, 0},
                               {26, "00:26", "green", 1, 1},
                               {22, "00:22", "green", 1, 2},
                               {21, "00:21", "red", 1.33F, 2},
                               {14, "00:14", "red", 1.33F, 4},
                               {13, "00:13", "purple", 1.66F, 4},
                               {6, "00:06", "purple", 1.66F, 6},
                               {5, "00:05", "purple", 1.99F, 6},
                               {1, "00:01", "purple", 1.99F, 7}}) {
    DodgeUntil(dodger, moment.secondsLeft);
    ASSERT_EQ(Clock(), moment.clock);
    SCOPED_TRACE(moment.clock);
    EXPECT_TRUE(ShowsSet(moment.set));
    EXPECT_FLOAT_EQ(QuendleTrapDI::TrapSpeed(), moment.speed);
    EXPECT_EQ(QuendleTrapDI::GetCurrentWave(), moment.wave);
    for (int frame = 0; frame < 30; ++frame) dodger.Dodge();
    Look(fmt::format("left_{:02}", moment.secondsLeft));
  }
}

TEST_P(TrapPlayOnScreen, StandingStillLosesPartByPartAndAReplayStartsAfresh) {
  Enter(kMode);
  player->Tap("PlayerMove");
  for (int hits = 1; hits <= 5; ++hits) {
    // Waits for the exact count, so that every hit is seen on its own: each takes one of the five
    // parts, and the fifth ends the round.
    player->Until("the next hit", [&] { return Round().AngryCount() == hits; }, 20);
    EXPECT_EQ(PartsLeft(), 5 - hits);
    Wait(0.3);
    EXPECT_TRUE(PlayDriver::IsVisible("Lost Part"));
    Look(fmt::format("hit_{}", hits));
  }
  player->UntilVisible("PopupLoseQuendleClone.buttonNothanks");
  Look("lost");
  EXPECT_GT(log.Count("lose_quendle_trap max_time=\"20\""), 0);
  EXPECT_EQ(GetMiniGameNumberLose(MiniGameId::quendle_trap), 1);
  EXPECT_EQ(QuendleTrapDI::GetCurrentDifficult(), 0);
  EXPECT_EQ(Coins(), 0);

  Replay();
  Wait(1);
  EXPECT_TRUE(PlayDriver::IsVisible("Floor/Host"));
  EXPECT_EQ(Clock(), "00:20");
  EXPECT_EQ(QuendleTrapDI::GetCurrentWave(), 0);
}

TEST_F(TrapPlay, AReviveResumesAtTheStartOfTheWaveThatWasLost) {
  Enter(kMode);
  StandStillToTheEnd();
  // Whole waves played before the loss. With 9 seconds left this is 11 / 4 = 2, and the revive
  // must set the clock to 20 - 8 = 12.
  const int wave = (20 - Round().CurrentTime()) / 4;
  // In wave 0 a revive would show the same clock as a fresh round, and the checks below would
  // prove nothing.
  ASSERT_GT(wave, 0);
  Revive();
  Step();
  EXPECT_FALSE(PlayDriver::IsVisible("Floor/Host"));
  EXPECT_TRUE(PlayDriver::Shows("Hold and drag to dodge"));
  EXPECT_EQ(Round().CurrentTime(), 20 - 4 * wave);
  EXPECT_EQ(QuendleTrapDI::GetCurrentWave(), wave);
  EXPECT_FALSE(QuendleTrapDI::CheckContinueGame());
  EXPECT_EQ(PartsLeft(), 5);
  EXPECT_NEAR(Round().RangeMoveX, 3.1, 0.001) << "a trap could come now, and needs the edges";
  EXPECT_NEAR(Round().RangeMoveY, 2.9, 0.001);

  DodgeToTheEnd();
  EXPECT_EQ(ClaimPlain(), 100);
  EXPECT_EQ(QuendleTrapDI::GetCurrentWave(), 0);
}

TEST_F(TrapPlay, ALossInTheLastSecondOfAWaveOrOfTheRoundStopsTheClock) {
  Enter(kMode);
  // Each loss falls one second before a border: at 12 wave 2 would begin, and at 0 the round would
  // be won. After the first revive the clock is back at 16, from where the second dodger plays on
  // to 1.
  for (const auto& [secondsLeft, wave] : {std::pair{13, 1}, {1, 4}}) {
    TrapDodger dodger(*player);
    DodgeUntil(dodger, secondsLeft);
    // The loop below reports points directly until the round takes no more, without a frame in
    // between, so the loss falls in the very second where the dodger stopped.
    player->Release();
    while (Round().OnPointChange(false)) continue;
    // Long enough for a clock that still ran to cross the border.
    Wait(3);
    EXPECT_EQ(Round().CurrentTime(), secondsLeft);
    EXPECT_EQ(QuendleTrapDI::GetCurrentWave(), wave);
    Revive();
  }
  EXPECT_EQ(QuendleTrapDI::GetCurrentDifficult(), 0);
  EXPECT_EQ(GetMiniGameNumberWin(MiniGameId::quendle_trap), 0);
}

TEST_F(TrapPlay, LeavingInTheMiddleAndComingBackStartsAfresh) {
  Enter(kMode);
  TrapDodger dodger(*player);
  DodgeUntil(dodger, 10);
  player->Release();
  GoHome();
  QuendleTrapDI::SetContinueGame(true);  // As if the game had been closed during a revive.

  // The flag must not bring back the round that was left: at 10 seconds it was in wave 10 / 4 = 2,
  // which a revive would resume at 12 seconds.
  EnterFromCharacterChoice(kMode);
  Step();
  EXPECT_EQ(Clock(), "00:20");
  EXPECT_EQ(QuendleTrapDI::GetCurrentWave(), 0);
  EXPECT_FLOAT_EQ(QuendleTrapDI::TrapSpeed(), 1);
}

TEST_F(TrapPlay, TheBombClearsTheCellarForTheFreeOneThenCoinsThenAnAdvertisement) {
  Enter(kMode);
  GiveCoins(130);
  player->Tap("PlayerMove");
  // The first bomb is free, the second costs 120 of the 130 coins, and the 10 that remain cannot
  // pay for a third, which therefore leaves them alone.
  for (const int coinsAfter : {130, 10, 10}) {
    player->Until("two traps are out", [] { return Traps().size() >= 2; }, 10);
    const auto traps = Traps();
    player->Tap(kBomb);
    player->Until("the flash", [] { return Find<Image>("Overlay Red")->color.a > 0.6F; }, 3);
    // A reference to a destroyed object tests false; the traps were collected before the tap, so
    // newer ones do not matter here.
    for (const auto trap : traps) EXPECT_FALSE(trap);
    EXPECT_TRUE(PlayDriver::IsVisible("Smoke"));
    EXPECT_EQ(Coins(), coinsAfter);
    Wait(0.15);
    EXPECT_EQ(Find<Image>("Overlay Red")->color.a, 0);
    Look("bomb");
  }
  EXPECT_GT(log.Count("item_bomp"), 0);
}

TEST_F(TrapPlay, APressOnAButtonNeitherStartsTheRoundNorDrags) {
  Enter(kMode);
  player->UntilVisible("Drag Hint");
  // The press begins on the button and ends on the play area, so a drag counts by where it
  // started.
  player->Drag(kBomb, "PlayerMove");
  Wait(2);
  EXPECT_EQ(Clock(), "00:20");
  EXPECT_EQ(Find("/Player")->transform.Position(), Vec3(0));
}

TEST_F(TrapPlay, ThePlayAreaAndThePlayerFollowAResizedWindow) {
  options.width = 720;
  Enter(kMode);
  player->UntilVisible("Drag Hint");
  Wait(1);
  // The finger goes almost to the right edge, but the player stops at the limit of 4.3. The
  // narrower window then has to pull the player in to 3.1 without another move of the finger.
  player->Drag("PlayerMove", Vec2(719, 480));
  EXPECT_NEAR(Find("/Player")->transform.Position().x, 4.3, 0.001);
  Screen::SetSize(540, 1260);
  Step(2);
  EXPECT_NEAR(Find("/Player")->transform.Position().x, 3.1, 0.001);
  EXPECT_NEAR(Round().RangeMoveX, 3.1, 0.001);
  EXPECT_NEAR(Round().RangeMoveY, 4.9, 0.001);
}

TEST_F(TrapPlay, EachTrapWarnsThenStrikesAndGoesWithoutATrace) {
  Enter(kMode);
  struct Life {
    TrapType kind;
    double warning;
    double strike;  ///< The area is 5.8 high.
  };
  // The strike is the height of 5.8, twice RangeMoveY, over the trap's speed; the laser stays for
  // a fixed time instead. The waits look 0.05 seconds to either side of each change: for the knife
  // at 0.95 and 1.05, then at about 2.21 and 2.31.
  for (const Life& life : {Life{TrapType::TrapKnife, 1, 5.8 / 4.6},
                           {TrapType::TrapMeteorite, 1.1, 5.8 / 2.9},
                           {TrapType::TrapSaw, 1, 5.8 / 1.7},
                           {TrapType::TrapFire, 1.2, 5.8 / 2.2},
                           {TrapType::TrapLaser, 1.3, 0.9}}) {
    const auto trap = Place(life.kind, 0);
    SCOPED_TRACE(trap->Object().name);
    // Out of the path at x = 0, so that no hit interferes.
    Find("/Player")->transform.SetPosition(Vec2(2, 0));
    const auto shows = [&](const char* part) { return trap->Object().Find(part)->IsActive(); };
    Wait(life.warning - 0.05);
    EXPECT_TRUE(shows("Warning") && !shows("Body"));
    Wait(0.1);
    EXPECT_TRUE(!shows("Warning") && shows("Body"));
    Wait(life.strike - 0.1);
    EXPECT_TRUE(trap);
    Wait(0.1);
    EXPECT_FALSE(trap);
    EXPECT_FALSE(PlayDriver::IsVisible("Smoke"));
  }
}

TEST_F(TrapPlay, AKnifeAimedAlongAWallFliesAllTheWay) {
  Enter(kMode);
  player->UntilVisible("PlayerMove");
  const auto knife = QuendleTrapResource::Instance()->trapTemplates.front();
  const Vec2 range(Round().RangeMoveX, Round().RangeMoveY);
  for (const float angle : {0, 90, 180, -90}) {
    const Vec2 forward = glm::round(Vec2(RotationZ(angle) * Vec3(0, 1, 0)));
    for (const float wall : {-1, 1}) {
      // Rounding forward removes the remainders of the rotation. At 0 degrees it is (0, 1), which
      // gives the two bottom corners; at 90 it is (-1, 0), which gives the two on the right.
      const Vec2 corner = (Vec2(forward.y, forward.x) * wall - forward) * range;
      const auto thrown = Instantiate(knife, Vec3(corner, 0), RotationZ(angle));
      // The knife warns for 1 second and needs 5.8 / 4.6 = 1.26 for the shorter way, so at 2.2 it
      // must still be flying.
      Wait(2.2);
      EXPECT_TRUE(thrown) << "at " << angle << " degrees along wall " << wall;
    }
  }
}

TEST_F(TrapPlay, AWaveBringsItsTrapsEvenlyAndTheNextOneComesOnTime) {
  Enter(kMode);
  TrapDodger dodger(*player);
  const double start = Time::RealNow();
  std::set<std::uint64_t> seen;
  std::vector<double> times;
  std::map<std::string, int> kinds;
  while (Time::RealNow() - start < 7.9) {
    for (const auto trap : Traps()) {
      if (!seen.insert(trap.GetHandle().Bits()).second) continue;
      times.push_back(Time::RealNow() - start);
      ++kinds[trap->Object().name];
    }
    dodger.Dodge();
  }
  // The first wave spreads three traps 5/3 seconds apart; the second starts at 4 and spreads four
  // 5/4 apart. The loop ends at 7.9, before a third wave could add one at 8.
  const std::vector<double> expected{0, 5.0 / 3, 10.0 / 3, 4, 5.25, 6.5, 7.75};
  ASSERT_EQ(times.size(), expected.size());
  for (size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], expected[i], 0.05);
  EXPECT_EQ(kinds, (std::map<std::string, int>{{"Knife", 4}, {"Meteorite", 2}, {"Saw", 1}}));
}

TEST(TrapPlacement, TrapsStandOnAllFourEdgesAndPointInward) {
  const Vec2 range(3, 5);
  const Vec2 player(1, -2);
  std::set<std::tuple<float, float, float>> aimed;
  for (int draw = 0; draw < 500; ++draw) {
    const auto at = TrapPlacement::Pick(TrapMoveType::TargetPlayer, range, player);
    aimed.emplace(at.position.x, at.position.y, at.angle);

    const auto [position, angle] = TrapPlacement::Pick(TrapMoveType::RandomPosAndRos, range, player);
    // Exact comparison works because traps on the top and bottom stay within 2.5, short of the
    // side at 3. On the sides they may reach 5.5, half a unit past the corner.
    const bool onSide = std::abs(position.x) == range.x;
    EXPECT_LE(std::abs(position[onSide ? 1 : 0]), onSide ? 5.5F : 2.5F);
    if (onSide) {
      EXPECT_NEAR(angle, position.x > 0 ? 90 : -90, 20);
    } else {
      EXPECT_NEAR(angle, position.y > 0 ? 170 : 0, position.y > 0 ? 10 : 20);
    }
  }
  // Aimed traps share one coordinate with the player at (1, -2) and face straight inward, so 500
  // draws must yield these four and nothing else.
  EXPECT_EQ(aimed, (decltype(aimed){{1, 5, 180}, {1, -5, 0}, {-3, -2, -90}, {3, -2, 90}}));
}

}  // namespace
}  // namespace rq

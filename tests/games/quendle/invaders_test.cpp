/*
 * Puts enemies and knives into the shooter's scene by hand, lets time pass and reads levels,
 * health and counters; further tests cover the wave draws, the object pool, the aiming line and a
 * wandering object. SetUp enters through the hub and stops shortly after the scene has loaded. A
 * reference turns false once its object is destroyed, which is how the tests see a kill. The wave
 * test moves the shared wave data on in step with its own loop, so the order of calls there
 * matters.
 */
#include <algorithm>
#include <set>

#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/gui/slider.h"
#include "engine/scene/instantiate.h"
#include "games/quendle/invaders/guide_line.h"
#include "games/quendle/invaders/invaders_di.h"
#include "games/quendle/invaders/invaders_manager.h"
#include "games/quendle/invaders/invaders_resource.h"
#include "games/quendle/invaders/knife_bullet.h"
#include "games/quendle/invaders/movers.h"
#include "games/quendle/invaders/object_pool_manager.h"
#include "games/quendle/invaders/quendle_boss.h"
#include "games/quendle/invaders/wave_table.h"
#include "games/scene_define.h"
#include "support/play_test.h"

namespace rq {
namespace {

using namespace QuendleInvaders;
using Quendle::ObjectPoolManager;
using testing::ElementsAre;
using testing::HasSubstr;

/// The shooter's scene during Quendle's greeting, where nothing comes but what the test puts there.
class Invaders : public PlayTest {
 protected:
  void SetUp() override {
    LaunchToHub();
    // A fatal failure in SetUp keeps the test body from running, so nothing is placed in a wrong
    // scene.
    ASSERT_TRUE(Scenes::LoadNow(SceneDefine::QUENDLE_INVADERS));
    Wait(0.2);
  }

  /// It stands still, having nowhere to go.
  static Ref<EnemyBase> Place(const std::string& kind, int level, Vec2 place) {
    const auto enemy = Instantiate(Assets::Load<EnemyBase>("templates/invaders/" + kind + ".yaml"), Vec3(place, 0));
    enemy->SetCurrentLevel(level);
    return enemy;
  }

  static Ref<KnifeBullet> ThrowUp(Vec2 from, int damage = 1) {
    const auto knife = Instantiate(Assets::Load<KnifeBullet>("templates/invaders/knife.yaml"), Vec3(from, 0));
    knife->SetDamage(damage);
    return knife;
  }
};

TEST_F(Invaders, EachWaveDrawsWithinItsBoundsAndHasKnivesToSpare) {
  // Indexed by wave / 5, for the bosses of waves 4, 9 and 14.
  constexpr std::array kBossHealth{5, 7, 10};
  for (int wave = 0; wave < 15; ++wave) {
    SCOPED_TRACE(wave);
    const auto& row = QuendleInvadersDI::CurrentRowData();
    std::set<int> bareCounts;
    for (int draw = 0; draw < 60; ++draw) {
      const auto ids = QuendleInvadersResource::Instance()->ListIDEnemyCurrentWave();
      bareCounts.insert(static_cast<int>(std::ranges::count(ids, 0)));
      // The comparison yields 0 or 1, so this asks for exactly one boss in every fifth wave and
      // none in the others; the next line wants it last.
      EXPECT_EQ(std::ranges::count(ids, 3), wave % 5 == 4);
      EXPECT_EQ(ids.back() == 3, wave % 5 == 4);
      int hitsNeeded = 0;
      // An invader of id 0 to 2 takes id + 1 hits. In wave 9, ids 0, 2 and 3 would need 1 + 3 + 7
      // = 11, so the row must give at least 16 knives.
      for (const int id : ids) hitsNeeded += id == 3 ? kBossHealth.at(wave / 5) : id + 1;
      EXPECT_GE(row.playerKnife, hitsNeeded + 5);
    }
    EXPECT_EQ(*bareCounts.begin(), row.enemy1Min);
    // The upper bound is exclusive: 3 and 6 allow 3 to 5. With equal bounds, max - 1 would fall
    // below the minimum, hence the std::max. The 60 draws must have met both ends.
    EXPECT_EQ(*bareCounts.rbegin(), std::max(row.enemy1Min, row.enemy1Max - 1));

    // Read before the next call, which works the speed out from the wave number alone; it must
    // agree with the speed that grew wave by wave.
    const float grown = QuendleInvadersDI::CurrentSpeed();
    QuendleInvadersDI::BaseSpeedContinuGame(wave);
    EXPECT_FLOAT_EQ(QuendleInvadersDI::CurrentSpeed(), grown);
    if (wave < 14) QuendleInvadersDI::UpwaveData(false);
  }

  std::vector<int> waves;
  // Difficulties 1 and 3 both give 10 waves, and -1 gives the same 15 as 4.
  for (const int difficulty : {0, 1, 3, 4, -1}) {
    waves.push_back(QuendleInvaders::UI::QuendleInvadersManager::WavesAt(difficulty));
  }
  EXPECT_THAT(waves, ElementsAre(7, 10, 10, 15, 15));
}

TEST_F(Invaders, AKnifePiercesALineAndArmourIgnoresTheKnifeRightBehindIt) {
  const auto bare = Place("enemy", 0, {2, 0});
  const auto armoured = Place("enemy", 2, {2, 2});
  const auto first = ThrowUp({2, -1});
  // The first knife kills the bare invader and goes on to take the armoured one from level 2 to 1.
  // Were the second, two units behind, to count as well, the level would be 0.
  const auto second = ThrowUp({2, -3});
  Wait(0.5);
  // Removed by hand, so that neither knife can return from the top wall and hit again.
  first->DestroyYourSelf();
  second->DestroyYourSelf();
  EXPECT_FALSE(bare);
  EXPECT_EQ(armoured->CurrentLevel(), InvadersEnemyLevel::Lv1);
  EXPECT_TRUE(PlayDriver::IsVisible("Helmeted"));
  EXPECT_FALSE(PlayDriver::IsVisible("Armoured"));

  // This one comes back through it from the top wall.
  const auto returning = ThrowUp({2, -1});
  ASSERT_TRUE(WaitUntil([&] { return !returning; }, 2));
  EXPECT_EQ(armoured->CurrentLevel(), InvadersEnemyLevel::Lv0);
  EXPECT_TRUE(PlayDriver::Shows("Enemy 1/"));
}

TEST_F(Invaders, TheBossIsHurtOnlyAtItsWeakSpotWhichThenJumps) {
  const auto boss = Place("boss", 0, {0, 3}).As<QuendleBoss>();
  Step();
  const Transform& spot = Find("Weak Spot")->transform;
  // Aims at the half of the boss away from the weak spot, so the health must stay at 5.
  ThrowUp({spot.Position().x > 0 ? -0.8F : 0.8F, 0});
  Wait(1.5);
  EXPECT_EQ(boss->Health(), 5);

  // A copy, because `spot` refers to the live transform and will show the new place after the hit.
  const Vec3 before = spot.Position();
  // Three damage leaves 2 of the 5 health; the second such knife exceeds what is left and destroys
  // the boss.
  ThrowUp({before.x, 0}, 3);
  Wait(1);
  EXPECT_EQ(Find<Slider>("Boss/Health")->Value(), 2);
  EXPECT_NE(spot.Position(), before);
  ThrowUp({spot.Position().x, 0}, 3);
  Wait(0.5);
  EXPECT_FALSE(boss);
}

TEST_F(Invaders, InvadersThatArriveTogetherEachCostAHitAndTheFifthAllowsNoWin) {
  const auto round = Quendle::QuendleManager::instance;
  Place("enemy", 0, {0.5F, -4});
  Place("enemy", 2, {-0.5F, -4});
  Wait(0.3);
  // Both invaders arrive at the same height and time, yet their hits are counted one after the
  // other.
  EXPECT_EQ(round->AngryCount(), 1);
  Wait(0.3);
  EXPECT_EQ(round->AngryCount(), 2);

  Place("boss", 0, {0, -2});
  // The boss alone takes the count from 2 to 5, after which the win must leave the difficulty at
  // 0.
  Wait(0.6);
  EXPECT_EQ(round->AngryCount(), 5);
  round->OnWin();
  EXPECT_EQ(QuendleInvadersDI::GetCurrentDifficult(), 0);
}

TEST_F(Invaders, ThePoolReusesItsOldestFreeCopyAndYieldsNothingForAnUnknownName) {
  const auto pool = ObjectPoolManager::Instance();
  const std::vector dots{pool->GetObject("Guide"), pool->GetObject("Guide"), pool->GetObject("Guide")};
  // Given back in the reverse of the order they were made in; the older copy still comes out
  // first, so the order of release does not decide.
  pool->Release(*dots[2]);
  pool->Release(*dots[1]);
  EXPECT_EQ(pool->GetObject("Guide"), dots[1]);
  EXPECT_EQ(pool->GetObject("Guide"), dots[2]);
  EXPECT_TRUE(dots[2]->IsActive());
  // A copy that is merely switched off, with no call to Release, is free again a frame later.
  dots[0]->SetActive(false);
  Step();
  EXPECT_EQ(pool->GetObject("Guide"), dots[0]);

  // Empties the log, so that the exact list below holds only the messages of the two failed
  // requests.
  log.TakeErrors();
  EXPECT_FALSE(pool->GetObject<Quendle::Guide>("Ghost"));
  EXPECT_FALSE(pool->GetObject<Slider>("Guide"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre("No has item : Ghost", "Guide Component is NULL!"));

  // With two in a scene the first remains the instance and an error is logged; with none, asking
  // for the instance creates one.
  LoadScene("objects: [{name: One, ObjectPoolManager: {}}, {name: Two, ObjectPoolManager: {}}]");
  EXPECT_EQ(ObjectPoolManager::Instance()->Object().name, "One");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("more than 1 singleton")));
  LoadScene("objects: []");
  EXPECT_EQ(ObjectPoolManager::Instance()->Object().name, "[SINGLETON] ObjectPoolManager");
}

TEST_F(Invaders, TheAimingLineKeepsToItsLimits) {
  const auto line = Scenes::Find<Quendle::GuideLine>();
  const auto drawn = [&] {
    const size_t count = Scenes::FindAll<Quendle::Guide>().size();
    // Clears the dots after counting them, so that each case starts from an empty line.
    line->Release();
    return count;
  };
  line->SetGuideShort({0, 0.1F}, {0, 0}, {0, 3});
  EXPECT_EQ(drawn(), 0U) << "The target is nearer than a step";
  line->SetGuideShort({0, 3}, {0, 0}, {0, 0.1F});
  EXPECT_EQ(drawn(), 50U);
  line->UpdateGuideLine({0, 0}, {0.1F, 0.1F});
  EXPECT_EQ(drawn(), 201U) << "The dots run out before the wall";
  line->UpdateGuideLine({0, 0}, {1, -4});
  EXPECT_LT(drawn(), 100U) << "The wall is met below the play area";
}

TEST_F(Invaders, AWandererKeepsMovingWithinItsArea) {
  LoadScene("objects: [{name: Fly, MoveRandomTarget: {speed: 4, randomX: 1, randomY: 2}}]");
  const Transform& fly = Find("Fly")->transform;
  float travelled = 0;
  for (int frame = 0; frame < 600; ++frame) {
    const Vec3 before = fly.Position();
    Step();
    travelled += glm::distance(before, fly.Position());
    ASSERT_TRUE(Rect::Around(Vec2(0), {2, 4}).Contains(fly.Position()));
  }
  // With steps of a sixtieth of a second, 600 of them at speed 4 cover 40 units at most, so little
  // may be lost at the turning points.
  EXPECT_NEAR(travelled, 39, 1);
}

}  // namespace
}  // namespace rq

/*
 * Checks how a round takes hits and endings by calling its manager directly instead of playing up
 * to them. Each test enters the trap game first, because the manager is reached through
 * `instance`, which is gone again once the scene is left.
 */
#include "engine/assets/assets.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/instantiate.h"
#include "games/quendle/common/player_base.h"
#include "games/quendle/common/quendle_manager.h"
#include "games/quendle/common/quendle_puppet_animation.h"
#include "quendle_play.h"

namespace rq {
namespace {

using Quendle::QuendleManager;

class QuendleFramePlay : public QuendlePlay {};

TEST_F(QuendleFramePlay, AHitWithNoPartLeftHidesNothing) {
  Enter(Quendle::QuendleGameType::QuendleTrap);
  WriteAsset("templates/stump.yaml", R"(
name: Stump
PlayerBase: {bodyPlayer: [Leg, Arm], collider: .}
CircleCollider2D:
children: [{name: Leg}, {name: Arm}, {name: Head}]
)");
  const auto body = Instantiate(Assets::Load<QuendleTrap::PlayerBase>("templates/stump.yaml"));
  Step();
  // Parts go from the end of the list: Arm with the first hit, Leg with the second. The third
  // finds none left but is still accepted, and Head, which `bodyPlayer` does not name, stays
  // visible.
  for (const char* left : {"Leg Head ", "Head ", "Head "}) {
    ASSERT_TRUE(QuendleManager::instance->OnPointChange(false));
    std::string shown;
    for (const auto& part : body->Object().Children()) shown += part->IsActive() ? part->name + " " : "";
    EXPECT_EQ(shown, left);
    EXPECT_FALSE(body->GetComponent<Collider2D>()->IsEnabled());
    // A hit switches the collider off for a while; the next pass starts with it on again.
    Wait(0.6);
    EXPECT_TRUE(body->GetComponent<Collider2D>()->IsEnabled());
  }
}

TEST_F(QuendleFramePlay, TheFirstEndingIsFinalAndTheRoundGoesWithItsScene) {
  Enter(Quendle::QuendleGameType::QuendleTrap);
  player->UntilVisible("Introduce Text");
  QuendleManager::instance->OnWin();
  EXPECT_FALSE(QuendleManager::instance->OnPointChange(false));
  EXPECT_EQ(QuendleManager::instance->AngryCount(), 0);
  EXPECT_GE(ClaimPlain(), 100);

  GoHome("PopupWinQuendleClone.buttonHome");
  EXPECT_FALSE(QuendleManager::instance);
  EXPECT_FALSE(Quendle::QuendlePuppetAnimation::instance);
}

}  // namespace
}  // namespace rq

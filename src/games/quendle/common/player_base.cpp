/*
 * Handles the player's body as a row of parts, of which each hit hides one from the end. The dying
 * effects and the switching off are a separate step that a hit does not trigger here.
 */
#include "games/quendle/common/player_base.h"

#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/instantiate.h"
#include "games/quendle/common/hit_effects.h"
#include "games/quendle/common/quendle_manager.h"
#include "games/quendle/common/quendle_utility.h"

namespace rq::QuendleTrap {
namespace {

constexpr float kRecoverySeconds = 0.5F;

}  // namespace

void PlayerBase::Describe(Fields& fields) {
  fields("bodyPlayer", bodyPlayer);
  fields("collider", collider);
  fields("hitEffect", hitEffect);
  fields("dieEffect", dieEffect);
  fields("dieEffect1", dieEffect1);
}

void PlayerBase::PlayerHitTrap() {
  QuendleUtility::VibrateIfWanted();
  Quendle::ShowEffect(hitEffect, GetTransform().Position());
  // With five parts the index starts at 4 and falls by one per hit; after part 0 it is -1, and
  // further hits hide nothing.
  if (healthCount >= 0 && healthCount < std::ssize(bodyPlayer)) bodyPlayer[healthCount--]->SetActive(false);
  StartTimeline(Quendle::Spare(collider, kRecoverySeconds));
  for (const Ref<SpriteRenderer> renderer : Object().GetComponentsInChildren<SpriteRenderer>()) {
    Quendle::FlashRed(renderer);
  }
}

void PlayerBase::DestroyPlayer() {
  for (const Ref<GameObject> effect : {dieEffect, dieEffect1}) {
    if (effect) Instantiate(effect, GetTransform().Position());
  }
  Object().SetActive(false);
}

void PlayerBase::Start() {
  // The manager must have set its instance before this runs.
  Quendle::QuendleManager::instance->playerBase = this;
  // Without parts the default index stays, and the range check in PlayerHitTrap turns it away.
  if (!bodyPlayer.empty()) healthCount = static_cast<int>(bodyPlayer.size()) - 1;
}

}  // namespace rq::QuendleTrap

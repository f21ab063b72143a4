#include "games/quendle/common/player_base.h"

#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/instantiate.h"
#include "games/quendle/common/flash_red.h"
#include "games/quendle/common/quendle_manager.h"
#include "games/quendle/common/quendle_utility.h"

namespace rq::QuendleTrap {
namespace {

constexpr float kHitEffectSeconds = 2;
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
  Destroy(Spawn(hitEffect), kHitEffectSeconds);
  if (healthCount >= 0 && healthCount < std::ssize(bodyPlayer)) bodyPlayer[healthCount--]->SetActive(false);
  StartTimeline(Recover());
  for (const Ref<SpriteRenderer> renderer : Object().GetComponentsInChildren<SpriteRenderer>()) {
    Quendle::FlashRed(renderer);
  }
}

void PlayerBase::DestroyPlayer() {
  Spawn(dieEffect);
  Spawn(dieEffect1);
  Object().SetActive(false);
}

void PlayerBase::Start() {
  Quendle::QuendleManager::instance->playerBase = this;
  if (!bodyPlayer.empty()) healthCount = static_cast<int>(bodyPlayer.size()) - 1;
}

Timeline PlayerBase::Recover() {
  collider->SetEnabled(false);
  co_await RealSeconds(kRecoverySeconds);
  collider->SetEnabled(true);
}

Ref<GameObject> PlayerBase::Spawn(Ref<GameObject> effect) const {
  return effect ? Instantiate(effect, GetTransform().Position()) : nullptr;
}

}  // namespace rq::QuendleTrap

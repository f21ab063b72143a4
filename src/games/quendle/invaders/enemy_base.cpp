/*
 * Drives an invader's life through its level, which serves as health and also picks its look,
 * speed and collider. Damage enters through OnHitDame, which either lowers the level through
 * SetCurrentLevel or ends in OnDeath. UpdateUIEnemy must run after each change of level, because
 * it also renews the collider that the recovery time applies to.
 */
#include "games/quendle/invaders/enemy_base.h"

#include <algorithm>

#include "core/events/event_dispatcher.h"
#include "core/events/event_key.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "games/quendle/common/hit_effects.h"
#include "games/quendle/invaders/movers.h"
#include "ui/audio/audio_asset.h"

namespace rq::QuendleInvaders {
namespace {

using Quendle::QuendleState;

constexpr float kRecoverySeconds = 0.4F;

}  // namespace

void EnemyBase::Describe(Fields& fields) {
  fields("bodyEnemy", bodyEnemy);
  fields("speedEnemy", speedEnemy);
  fields("moveToWard", moveToWard);
  fields("bloodTemplate", bloodTemplate);
  fields("soundBossHit", soundBossHit);
  fields("soundInitBoss", soundInitBoss);
  fields("currentLevel", currentLevel);
}

void EnemyBase::SetCurrentLevel(int level) {
  if (level >= 0) currentLevel = static_cast<InvadersEnemyLevel>(level);
  UpdateUIEnemy();
}

void EnemyBase::OnHitDame(int damage) {
  const int level = static_cast<int>(currentLevel);
  // An Lv2 enemy hit for 1 drops to Lv1, then to Lv0, and dies of the third hit. A single hit of 2
  // leaves it at Lv0, and one of 3 kills it.
  if (level < damage) {
    OnDeath();
    return;
  }
  SetCurrentLevel(level - damage);
  // Comes after the level change, so that it spares the collider of the new look and not that of
  // the old one.
  StartTimeline(Quendle::Spare(collider, kRecoverySeconds));
}

void EnemyBase::OnDeath() {
  // Marks the death before acting on it, so a second hit, or a call from within the event's
  // handlers, cannot dispatch it again.
  if (std::exchange(quendleState, QuendleState::Completed) != QuendleState::Completed) DesTroyEnemy();
}

void EnemyBase::UpdateUIEnemy() {
  // Hiding all of them first lets several levels share one object, since the chosen look is
  // switched on last.
  for (const Ref<GameObject> look : bodyEnemy) look->SetActive(false);
  Look().SetActive(true);
  moveToWard->speed = speedEnemy.at(LevelIndex());
  if (const auto sprite = Look().GetComponentInChildren<SpriteRenderer>()) EnemyHitKnife(sprite);
  collider = Look().GetComponent<Collider2D>();
  if (currentLevel == InvadersEnemyLevel::Lv2) Norvo::AudioSystem::AudioAssetExtension::PlayIfSet(soundInitBoss);
}

void EnemyBase::DesTroyEnemy() {
  Quendle::ShowEffect(bloodTemplate, GetTransform().Position());
  EventDispatcher::Dispatch(EventKey::OnEnemyDeath);
  Object().SetActive(false);  // Or it could still touch the player in what is left of the frame.
  Destroy(Object());
}

void EnemyBase::EnemyHitKnife(Ref<SpriteRenderer> sprite) { Quendle::FlashRed(sprite); }

// Levels above Lv2 use its entries, so a level of 4 reads index 2 while it still counts as 4
// against damage.
int EnemyBase::LevelIndex() const { return static_cast<int>(std::min(currentLevel, InvadersEnemyLevel::Lv2)); }

}  // namespace rq::QuendleInvaders

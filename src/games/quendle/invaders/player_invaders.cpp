/*
 * Turns trigger contacts of the player's hitbox into lost points. The tag of the object met
 * decides the case, and TakeHits reports the damage to the round's manager, with which the
 * player's base registers itself in Start.
 */
#include "games/quendle/invaders/player_invaders.h"

#include "core/events/event_dispatcher.h"
#include "core/events/event_key.h"
#include "games/quendle/common/quendle_manager.h"
#include "games/quendle/invaders/quendle_boss.h"
#include "ui/audio/audio_asset.h"

namespace rq::QuendleInvaders {
namespace {

using Quendle::QuendleManager;

constexpr int kFatalHits = 5;

void TakeHits(int count) {
  // The manager is told of one lost point per call, so a fatal contact makes five calls.
  for (int hit = 0; hit < count; ++hit) QuendleManager::instance->OnPointChange(false);
}

}  // namespace

void PlayerInvadersBase::Start() { QuendleManager::instance->playerBase = this; }

void PlayerInvadersHitbox::Describe(Fields& fields) {
  fields("player", player);
  fields("soundHitEnemy", soundHitEnemy);
}

void PlayerInvadersHitbox::OnTriggerEnter(Collider2D& other) {
  const GameObject& met = other.Object();
  if (met.tag == kEnemyTag) MeetEnemy(met);
  if (met.tag == "Finish") TakeHits(kFatalHits);
}

void PlayerInvadersHitbox::MeetEnemy(const GameObject& met) const {
  Norvo::AudioSystem::AudioAssetExtension::Play(soundHitEnemy);
  const auto enemy = met.GetComponentInParent<EnemyBase>();
  // The boss is tested first because it is an EnemyBase too; in the branch below it would cost one
  // hit and die.
  if (enemy.As<QuendleBoss>()) {
    TakeHits(kFatalHits);
  } else if (enemy) {
    enemy->OnDeath();
    TakeHits(1);
  } else {
    // Without an EnemyBase there is no OnDeath to call, so the parent object is destroyed and the
    // death event sent from here.
    TakeHits(1);
    Destroy(met.Parent());
    EventDispatcher::Dispatch(EventKey::OnEnemyDeath);
  }
}

}  // namespace rq::QuendleInvaders

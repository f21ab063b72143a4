/*
 * Reports trap contacts to the running QuendleManager as OnPointChange(false), after the hit
 * sound; colliders with other tags are ignored.
 */
#include "games/quendle/trap/player_hitbox.h"

#include "games/quendle/common/player_base.h"
#include "games/quendle/common/quendle_manager.h"
#include "ui/audio/audio_asset.h"

namespace rq::QuendleTrap {

void PlayerHitbox::Describe(Fields& fields) {
  fields("player", player);
  fields("soundHitKnife", soundHitKnife);
}

void PlayerHitbox::OnTriggerEnter(Collider2D& other) {
  if (other.Object().tag != "Trap") return;
  Norvo::AudioSystem::AudioAssetExtension::Play(soundHitKnife);
  Quendle::QuendleManager::instance->OnPointChange(false);
}

}  // namespace rq::QuendleTrap

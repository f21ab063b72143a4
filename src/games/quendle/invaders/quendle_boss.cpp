/*
 * Runs the boss's health bar and its wandering weak spot on top of the common enemy behaviour.
 * UpdateUIEnemy fills the health for the level, OnHitDame lowers it, and both go through
 * SetHealth, where the boss dies.
 */
#include "games/quendle/invaders/quendle_boss.h"

#include "base/random.h"
#include "engine/gui/slider.h"
#include "engine/math/rect.h"
#include "engine/render/sprite_renderer.h"
#include "ui/audio/audio_asset.h"

namespace rq::QuendleInvaders {
namespace {

using Norvo::AudioSystem::AudioAssetExtension::PlayIfSet;

constexpr Rect kWeakSpotArea{{-1.2F, -1.8F}, {1, 1.5F}};
constexpr float kWeakSpotSeconds = 3;

}  // namespace

void QuendleBoss::Describe(Fields& fields) {
  EnemyBase::Describe(fields);
  fields("healthSlider", healthSlider);
  fields("hitBox", hitBox);
  fields("maxHealth", maxHealth);
}

void QuendleBoss::SetHealth(int value) {
  if (value <= 0) {
    OnDeath();
    // Leaves before the new value is stored, so the health and the bar keep their last positive
    // value.
    return;
  }
  health = value;
  healthSlider->SetValue(static_cast<float>(health));
}

void QuendleBoss::OnHitDame(int damage) {
  PlayIfSet(soundBossHit);
  SetHealth(health - damage);
  // A hit that finished the boss ends here, without a new weak spot timeline or the hit effect.
  if (quendleState == Quendle::QuendleState::Completed) return;
  RestartWeakSpot();
  EnemyHitKnife(Look().GetComponent<SpriteRenderer>());
}

void QuendleBoss::UpdateUIEnemy() {
  EnemyBase::UpdateUIEnemy();
  // Throws if the list has no entry for this level.
  const int full = maxHealth.at(LevelIndex());
  healthSlider->SetMaxValue(static_cast<float>(full));
  SetHealth(full);
}

void QuendleBoss::EnemyStart() {
  EnemyBase::EnemyStart();
  PlayIfSet(soundInitBoss);
  RestartWeakSpot();
}

void QuendleBoss::RestartWeakSpot() {
  // The old loop has to go first, or two of them would move the same hit box. The new one starts
  // with a move and then waits, so a hit shifts the spot without a three-second delay.
  weakSpotMoves.Stop();
  weakSpotMoves = StartTimeline(MoveWeakSpot());
}

Timeline QuendleBoss::MoveWeakSpot() const {
  while (true) {
    hitBox->transform.SetLocalPosition(Vec3(kWeakSpotArea.At({Random::Value(), Random::Value()}), 0));
    co_await RealSeconds(kWeakSpotSeconds);
  }
}

}  // namespace rq::QuendleInvaders

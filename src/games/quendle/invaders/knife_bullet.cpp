/*
 * Moves a knife in a straight line each frame and lets trigger contacts change its course. Update
 * places and turns it along currentDirection and destroys it once it is well outside the field,
 * while OnTriggerEnter passes walls to Bounce and enemies to Strike. Fly normalizes the direction
 * and reflection keeps its length, so speed alone sets the pace.
 */
#include "games/quendle/invaders/knife_bullet.h"

#include <algorithm>

#include "games/quendle/common/hit_effects.h"
#include "games/quendle/common/quendle_manager.h"
#include "games/quendle/invaders/enemy_base.h"
#include "games/quendle/invaders/setup_border.h"
#include "ui/audio/audio_asset.h"

namespace rq::QuendleInvaders {
namespace {

using Norvo::AudioSystem::AudioAssetExtension::Play;

constexpr float kRangeMargin = 1;

}  // namespace

void KnifeBullet::Describe(Fields& fields) {
  fields("speed", speed);
  fields("damage", damage);
  fields("maxBounce", maxBounce);
  fields("trailUpgradeDamage", trailUpgradeDamage);
  fields("hitEffect", hitEffect);
  fields("soundKnifeHit", soundKnifeHit);
  fields("soundInitKnife", soundInitKnife);
  fields("soundKnifeHitBg", soundKnifeHitBg);
}

void KnifeBullet::SetDamage(int value) {
  damage = value;
  trailUpgradeDamage->SetActive(damage == kUpgradedDamage);
}

void KnifeBullet::Start() { Play(soundInitKnife); }

void KnifeBullet::Update() {
  Transform& transform = GetTransform();
  const Vec2 position = Vec2(transform.Position()) + currentDirection * (speed * Time::Delta());
  transform.SetPosition(position);
  transform.SetRotation(RotationUpAlong(currentDirection));

  const auto& round = *Quendle::QuendleManager::instance;
  if (std::abs(position.x) > round.RangeMoveX + kRangeMargin ||
      std::abs(position.y) > round.RangeMoveY + kRangeMargin) {
    DestroyYourSelf();
  }
}

void KnifeBullet::OnTriggerEnter(Collider2D& other) {
  const GameObject& met = other.Object();
  if (met.tag == "Border" || met.GetComponentInParent<SetupBorder>()) Bounce(met.transform);
  if (met.tag == kEnemyTag) Strike(met.GetComponentInParent<EnemyBase>());
}

void KnifeBullet::Bounce(const Transform& wall) {
  // With maxBounce at 1 the first wall turns the knife and the second destroys it.
  if (bounceCount >= maxBounce) {
    DestroyYourSelf();
    return;
  }
  Play(soundKnifeHitBg);
  ++bounceCount;
  // The wall's right axis has to stand across its surface, and its position has to lie on that
  // surface. Which of the two ways the axis points makes no difference, as reflection gives the
  // same result for a normal and its opposite.
  const Vec2 normal = wall.Right();
  currentDirection = glm::reflect(currentDirection, normal);
  // The contact is reported up to a step late. Mirroring the position too keeps the knife on the aiming line.
  const Vec2 surface = wall.Position();
  // With an upright wall at x = 2 and the knife already at 2.1, this puts it at 1.9 and leaves y
  // as it was.
  GetTransform().SetPosition(surface + glm::reflect(Vec2(GetTransform().Position()) - surface, normal));
}

void KnifeBullet::Strike(Ref<EnemyBase> enemy) {
  // Meeting the same invader again, for instance after a bounce, does no more damage. The effect
  // below is still shown for that contact, and also when no EnemyBase was found.
  if (enemy && std::ranges::find(listKilled, enemy) == listKilled.end()) {
    Play(soundKnifeHit);
    enemy->OnHitDame(damage);
    listKilled.push_back(enemy);
  }
  Quendle::ShowEffect(hitEffect, GetTransform().Position());
}

}  // namespace rq::QuendleInvaders

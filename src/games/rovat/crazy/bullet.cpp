/*
 * Moves a fired bullet in a straight line each frame and decides what a contact does to it.
 * Nothing happens until `Fly` sets the direction and the flag that both `Update` and the trigger
 * handler check. A contact with the boss may deal damage and end the bullet, while one with a
 * screen border turns it or, after too many, ends it.
 */
#include "games/rovat/crazy/bullet.h"

#include "engine/scene/instantiate.h"
#include "engine/scene/scenes.h"
#include "games/rovat/crazy/rovat_crazy_character.h"
#include "games/rovat/crazy/screen_border_collider_in_world.h"

namespace rq::RovatCrazy {
namespace {

constexpr float kSpinDegreesPerSecond = 720;
constexpr float kLaughSeconds = 1;

}  // namespace

void Bullet::Describe(Fields& fields) {
  fields("moveSpeed", moveSpeed);
  fields("damage", damage);
  fields("maxNumberBounceWall", maxNumberBounceWall);
  fields("visual", visual);
  fields("hitSfx", hitSfx);
  fields("bounceSfx", bounceSfx);
  fields("burstEffect", burstEffect);
}

void Bullet::Fly(Vec2 direction) {
  // Normalized so that the speed is `moveSpeed` however long the given vector is.
  flyDirection = Normalized(direction);
  isFlying = true;
}

void Bullet::DestroySelf() {
  if (burstEffect) Instantiate(burstEffect, GetTransform().Position());
  DestroySelfSilentImmediate();
}

void Bullet::DestroySelfSilentImmediate() {
  isFlying = false;  // More contacts may come before the frame ends.
  Destroy(Object());
}

void Bullet::Update() {
  if (!isFlying) return;
  GetTransform().SetPosition(GetTransform().Position() + Vec3(flyDirection, 0) * (moveSpeed * Time::Delta()));
  visual->transform.SetLocalAngle(visual->transform.LocalAngle() + kSpinDegreesPerSecond * Time::Delta());
}

void Bullet::OnTriggerEnter(Collider2D& other) {
  if (!isFlying) return;
  if (const auto boss = other.Object().GetComponentInParent<RovatCrazyCharacter>()) {
    Hit(*boss);
  } else if (other.Object().GetComponentInParent<ScreenBorderColliderInWorld>()) {
    // The border's right axis serves as the wall's normal, so a border must be rotated to point it
    // across its edge. Either sign gives the same reflection.
    Bounce(other.GetTransform().Right());
  }
}

void Bullet::Hit(RovatCrazyCharacter& boss) {
  // The bullet is not used up here: it flies on through a boss who cannot be hurt.
  if (!boss.canTakeDamage) return;
  boss.TakeDamage(damage);
  Norvo::AudioSystem::AudioAssetExtension::PlayIfSet(hitSfx);
  DestroySelf();
}

void Bullet::Bounce(Vec2 normal) {
  // Flying along (0.6, 0.8) into a wall with normal (-1, 0), it leaves along (-0.6, 0.8).
  flyDirection = glm::reflect(flyDirection, normal);
  Norvo::AudioSystem::AudioAssetExtension::PlayIfSet(bounceSfx);
  // With the default of 5 it survives five bounces, and the sixth contact ends it.
  if (++currentNumberBounceWall <= maxNumberBounceWall) return;
  // Once he is cured, a laugh would cut his thanks short and leave him angry again.
  const auto boss = Scenes::Find<RovatCrazyCharacter>();
  if (boss && boss->currentHp > 0) boss->Laugh(kLaughSeconds);
  DestroySelf();
}

}  // namespace rq::RovatCrazy

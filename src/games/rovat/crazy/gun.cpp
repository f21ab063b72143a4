/*
 * Loads a bullet onto the slingshot's pad, lets a touch drag the pad, and fires on release.
 * `currentBulletAmount` includes the bullet on the pad and drops only when a shot is made. An
 * empty pad is refilled by `Update` after a rest, as long as bullets remain.
 */
#include "games/rovat/crazy/gun.h"

#include <utility>

#include "engine/scene/instantiate.h"
#include "games/rovat/crazy/bullet.h"
#include "games/rovat/crazy/slingshot_visual.h"

namespace rq::RovatCrazy {

void Gun::Describe(Fields& fields) {
  fields("bulletTemplate", bulletTemplate);
  fields("bulletHolder", bulletHolder);
  fields("barrel", barrel);
  fields("slingshotVisual", slingshotVisual);
  fields("maxElongation", maxElongation);
  fields("fireRestSeconds", fireRestSeconds);
  fields("fireSfx", fireSfx);
  fields("pullSfx", pullSfx);
}

void Gun::Update() {
  if (Time::Now() - lastTimeFire > fireRestSeconds && !bulletHolding && currentBulletAmount > 0) SpawnBulletAtPad();
  // Runs after the reload, so a bullet loaded in this frame can already be fired by a release in
  // it.
  TouchReader::Update();
}

void Gun::SpawnBulletAtPad() {
  if (bulletHolding) bulletHolding->DestroySelfSilentImmediate();
  bulletHolding = Instantiate(bulletTemplate, bulletHolder);
  bulletHolding->GetTransform().SetLocalPosition(Vec3(0));
  bulletHolding->GetTransform().SetLocalRotation(kNoRotation);
}

void Gun::OnTouchDown() {
  slingshotVisual->SetPadKinematic(true);
  Norvo::AudioSystem::AudioAssetExtension::PlayIfSet(pullSfx);
}

void Gun::OnTouchStay() {
  const Vec3 touch = GetCurrentWorldPosition();
  // Measured from the barrel, not from the pad: with a limit of 1, a touch 3 units away leaves the
  // pad 1 unit out.
  slingshotVisual->SetPadPosition(MoveTowards(barrel->transform.Position(), touch, maxElongation));
}

void Gun::OnTouchUp() {
  slingshotVisual->SetPadKinematic(false);
  // A refused shot costs nothing, and the bullet stays on the pad.
  if (!CheckConditionToFire() || Aim() == Vec2(0)) return;
  --currentBulletAmount;
  Fire();
}

void Gun::Fire() {
  lastTimeFire = Time::Now();
  // Emptying the pad is what lets `Update` load the next bullet.
  const Ref<Bullet> bullet = std::exchange(bulletHolding, nullptr);
  // Detached so that the bullet no longer moves with its holder.
  bullet->Object().SetParent(nullptr);
  bullet->Fly(Aim());
  Norvo::AudioSystem::AudioAssetExtension::PlayIfSet(fireSfx);
  onFire.Invoke();
}

Vec2 Gun::Aim() const { return Normalized(Vec2(barrel->transform.Position() - slingshotVisual->PadPosition())); }

}  // namespace rq::RovatCrazy

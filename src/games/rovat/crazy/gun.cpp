#include "games/rovat/crazy/gun.h"

#include <utility>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/instantiate.h"
#include "games/rovat/crazy/bullet.h"
#include "games/rovat/crazy/slingshot_visual.h"
#include "ui/extensions/pointer_over_ui_checker.h"

namespace rq::RovatCrazy {

Ref<Camera> Gun::CurrentCamera() { return Camera::Main(); }

Vec3 Gun::ScreenPointToWorldPoint(Vec2 screenPoint) { return {CurrentCamera()->ScreenToWorld(screenPoint), 0}; }

void Gun::Describe(Fields& fields) {
  fields("bulletTemplate", bulletTemplate);
  fields("bulletHolder", bulletHolder);
  fields("barrel", barrel);
  fields("slingshotVisual", slingshotVisual);
  fields("maxElongation", maxElongation);
  fields("fireRestSeconds", fireRestSeconds);
  fields("fireSfx", fireSfx);
  fields("onFire", onFire);
}

void Gun::Update() {
  if (Time::Now() - lastTimeFire > fireRestSeconds && !bulletHolding && currentBulletAmount > 0) SpawnBulletAtPad();
  if (Input::PointerDown() && !PointerOverUIChecker::IsOverUI()) {
    isTouchDownValid = true;
    OnTouchDown();
  }
  if (!isTouchDownValid) return;
  if (Input::PointerHeld()) {
    OnTouchStay();
  } else {
    isTouchDownValid = false;
    OnTouchUp();
  }
}

void Gun::SpawnBulletAtPad() {
  if (bulletHolding) bulletHolding->DestroySelfSilentImmediate();
  bulletHolding = Instantiate(bulletTemplate, bulletHolder);
  bulletHolding->GetTransform().SetLocalPosition(Vec3(0));
  bulletHolding->GetTransform().SetLocalRotation(kNoRotation);
}

void Gun::OnTouchDown() { slingshotVisual->SetPadKinematic(true); }

void Gun::OnTouchStay() {
  const Vec3 touch = ScreenPointToWorldPoint(Input::PointerPosition());
  slingshotVisual->SetPadPosition(MoveTowards(barrel->transform.Position(), touch, maxElongation));
}

void Gun::OnTouchUp() {
  slingshotVisual->SetPadKinematic(false);
  if (!CheckConditionToFire() || Aim() == Vec2(0)) return;
  --currentBulletAmount;
  Fire();
}

void Gun::Fire() {
  lastTimeFire = Time::Now();
  const Ref<Bullet> bullet = std::exchange(bulletHolding, nullptr);
  bullet->Object().SetParent(nullptr);
  bullet->Fly(Aim());
  Norvo::AudioSystem::AudioAssetExtension::PlayIfSet(fireSfx);
  onFire.Invoke();
}

Vec2 Gun::Aim() const { return Normalized(Vec2(barrel->transform.Position() - slingshotVisual->PadPosition())); }

}  // namespace rq::RovatCrazy

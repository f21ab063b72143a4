#pragma once

#include "games/rovat/common/touch_reader.h"
#include "ui/audio/audio_asset.h"

namespace rq::RovatCrazy {

class Bullet;
class SlingshotVisual;

/// The slingshot. A touch anywhere off the UI draws the pad toward it, and letting go shoots the other way.
class Gun final : public Rovat::TouchReader {
 public:
  void Describe(Fields& fields) override;

  /// Puts a new bullet on the pad, in place of any that is there.
  void SpawnBulletAtPad();
  void OnTouchDown() override;
  void OnTouchStay() override;
  /// Fires and spends a bullet, unless the pad is at its rest point and so aims nowhere.
  void OnTouchUp() override;
  bool CheckConditionToFire() const { return currentBulletAmount > 0 && canFire && bulletHolding; }
  /// Sends the held bullet off, from the pad toward the barrel.
  void Fire();

  int maxBulletAmount = 0;
  int currentBulletAmount = 0;
  bool canFire = false;
  Event<> onFire;

 private:
  void Start() override { SpawnBulletAtPad(); }
  void Update() override;

  /// Zero while the pad is at its rest point.
  Vec2 Aim() const;

  Ref<Bullet> bulletTemplate;
  Ref<GameObject> bulletHolder;
  Ref<GameObject> barrel;  ///< The pad's rest point.
  Ref<SlingshotVisual> slingshotVisual;
  float maxElongation = 1;
  float fireRestSeconds = 1;  ///< From a shot to the next bullet.
  Ref<Norvo::AudioSystem::AudioAsset> fireSfx;
  Ref<Norvo::AudioSystem::AudioAsset> pullSfx;

  Ref<Bullet> bulletHolding;
  double lastTimeFire = -999;
};

}  // namespace rq::RovatCrazy

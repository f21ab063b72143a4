#pragma once

#include "engine/physics/collider_2d.h"
#include "ui/audio/audio_asset.h"

namespace rq::RovatCrazy {

class RovatCrazyCharacter;

/// A dose of medicine. Once fired it flies straight and bounces off the screen's edges, until it hits Rovat or he
/// laughs at it.
class Bullet final : public Component, public TriggerHandler {
 public:
  void Describe(Fields& fields) override;

  void Fly(Vec2 direction);
  bool IsFlying() const { return isFlying; }

  /// Each destroys its object at the end of the frame. The first leaves a burst behind.
  void DestroySelf();
  void DestroySelfSilentImmediate();

 private:
  void Update() override;
  void OnTriggerEnter(Collider2D& other) override;

  void Hit(RovatCrazyCharacter& boss);
  void Bounce(Vec2 normal);

  float moveSpeed = 8;
  float damage = 1;
  int maxNumberBounceWall = 5;
  Ref<GameObject> visual;  ///< Spins in flight.
  Ref<Norvo::AudioSystem::AudioAsset> hitSfx;
  Ref<Norvo::AudioSystem::AudioAsset> bounceSfx;
  Ref<GameObject> burstEffect;  ///< An optional template that destroys itself.

  bool isFlying = false;
  Vec2 flyDirection{0, 1};
  int currentNumberBounceWall = 0;
};

}  // namespace rq::RovatCrazy

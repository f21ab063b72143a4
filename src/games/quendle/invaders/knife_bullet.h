#pragma once

#include <vector>

#include "engine/physics/collider_2d.h"
#include "engine/scene/component.h"

namespace rq::Norvo::AudioSystem {
class AudioAsset;
}

namespace rq::QuendleInvaders {

class EnemyBase;

/// A thrown knife. It flies straight, bounces off the walls and goes through invaders, hurting each of them once.
class KnifeBullet final : public Component, public TriggerHandler {
 public:
  static constexpr int kPlainDamage = 1;
  static constexpr int kUpgradedDamage = 3;

  void Describe(Fields& fields) override;

  int Damage() const { return damage; }
  /// An upgraded knife shows its trail.
  void SetDamage(int value);
  /// The direction's length does not matter.
  void Fly(Vec2 direction) { currentDirection = Normalized(direction); }
  void DestroyYourSelf() { Destroy(Object()); }

 private:
  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider2D& other) override;
  void Bounce(const Transform& wall);
  void Strike(Ref<EnemyBase> enemy);

  float speed = 0;  ///< Units per second.
  int damage = kPlainDamage;
  int maxBounce = 1;
  Ref<GameObject> trailUpgradeDamage;
  Ref<GameObject> hitEffect;  ///< A template; may be left out.
  Ref<Norvo::AudioSystem::AudioAsset> soundKnifeHit;
  Ref<Norvo::AudioSystem::AudioAsset> soundInitKnife;
  Ref<Norvo::AudioSystem::AudioAsset> soundKnifeHitBg;

  int bounceCount = 0;
  Vec2 currentDirection{0, 1};
  std::vector<Ref<EnemyBase>> listKilled;  ///< Those that it has hit, dead or not.
};

/// The rotation that turns an object's up axis along `direction`.
inline Quat RotationUpAlong(Vec2 direction) { return RotationZ(AngleOf(direction) - 90); }

}  // namespace rq::QuendleInvaders

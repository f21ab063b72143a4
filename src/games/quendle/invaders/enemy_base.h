#pragma once

#include <vector>

#include <boost/describe/enum.hpp>

#include "engine/scene/component.h"
#include "games/quendle/common/quendle_enums.h"

namespace rq {
class Collider2D;
class SpriteRenderer;
namespace Norvo::AudioSystem {
class AudioAsset;
}
}  // namespace rq

namespace rq::QuendleInvaders {

class MoveToWard;

/// An invader survives as many points of damage as its level.
BOOST_DEFINE_ENUM_CLASS(InvadersEnemyLevel, Lv0, Lv1, Lv2)

/// The tag of the colliders that knives hurt and that hurt the player.
inline constexpr char kEnemyTag[] = "Enemy";

/// What walks to the brain until a knife or the player's body ends it. Each level has its own look and speed.
class EnemyBase : public Component {
 public:
  void Describe(Fields& fields) override;

  InvadersEnemyLevel CurrentLevel() const { return currentLevel; }
  /// Takes the level unless it is negative, and shows the level that it then has.
  void SetCurrentLevel(int level);

  /// Dies of more damage than its level. Otherwise drops by that many levels, and cannot be hit for a moment.
  virtual void OnHitDame(int damage);
  /// Leaves its death effect, dispatches `OnEnemyDeath` and goes. Only the first call counts.
  virtual void OnDeath();
  virtual void OnComplete() { OnDeath(); }

  Ref<MoveToWard> moveToWard;
  Quendle::QuendleState quendleState = Quendle::QuendleState::WaitToStart;

 protected:
  /// Takes on the look, the speed and the collider of its level.
  virtual void UpdateUIEnemy();
  virtual void EnemyStart() { quendleState = Quendle::QuendleState::Started; }
  virtual void DesTroyEnemy();
  virtual void EnemyHitKnife(Ref<SpriteRenderer> sprite);

  /// Its level's place in the lists that have an entry for each.
  int LevelIndex() const;
  GameObject& Look() const { return *bodyEnemy.at(LevelIndex()); }

  /// Either may be left out.
  Ref<Norvo::AudioSystem::AudioAsset> soundBossHit;
  Ref<Norvo::AudioSystem::AudioAsset> soundInitBoss;

 private:
  void Start() override { EnemyStart(); }

  std::vector<Ref<GameObject>> bodyEnemy;
  std::vector<float> speedEnemy;
  Ref<GameObject> bloodTemplate;  ///< May be left out.
  InvadersEnemyLevel currentLevel = InvadersEnemyLevel::Lv0;
  Ref<Collider2D> collider;
};

/// The plain invader.
class QuendleEnemy final : public EnemyBase {};

}  // namespace rq::QuendleInvaders

#pragma once

#include <vector>

#include "games/quendle/invaders/enemy_base.h"

namespace rq {
class Slider;
}

namespace rq::QuendleInvaders {

/// The invader with a health bar, whose weak spot moves every few seconds and after each hit. It keeps its level.
class QuendleBoss final : public EnemyBase {
 public:
  void Describe(Fields& fields) override;

  int Health() const { return health; }
  /// It dies at 0 or less.
  void SetHealth(int value);
  void OnHitDame(int damage) override;

 private:
  void UpdateUIEnemy() override;
  void EnemyStart() override;
  void RestartWeakSpot();
  Timeline MoveWeakSpot() const;

  Ref<Slider> healthSlider;
  Ref<GameObject> hitBox;      ///< The weak spot.
  std::vector<int> maxHealth;  ///< For each level.
  int health = 0;
  TimelineHandle weakSpotMoves;
};

}  // namespace rq::QuendleInvaders

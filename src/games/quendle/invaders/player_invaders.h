#pragma once

#include "engine/physics/collider_2d.h"
#include "games/quendle/common/player_base.h"

namespace rq::Norvo::AudioSystem {
class AudioAsset;
}

namespace rq::QuendleInvaders {

/// The brain that the invaders are after. It loses its first five parts, from the fifth down, however many it has.
class PlayerInvadersBase final : public QuendleTrap::PlayerBase {
  void Start() override;
};

/// Counts what reaches the player: a plain invader is one hit and dies of it; a boss, or anything tagged "Finish",
/// five.
class PlayerInvadersHitbox final : public Component, public TriggerHandler {
 public:
  void Describe(Fields& fields) override;

  Ref<PlayerInvadersBase> Player() const { return player; }

 private:
  void OnTriggerEnter(Collider2D& other) override;
  void MeetEnemy(const GameObject& met) const;

  Ref<PlayerInvadersBase> player;
  Ref<Norvo::AudioSystem::AudioAsset> soundHitEnemy;
};

}  // namespace rq::QuendleInvaders

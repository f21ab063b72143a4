#pragma once

#include "engine/physics/collider_2d.h"

namespace rq::Norvo::AudioSystem {
class AudioAsset;
}

namespace rq::QuendleTrap {

class PlayerBase;

/// Counts each contact with a collider tagged "Trap" as a hit on the player.
class PlayerHitbox final : public Component, public TriggerHandler {
 public:
  void Describe(Fields& fields) override;
  void OnTriggerEnter(Collider2D& other) override;

  Ref<PlayerBase> Player() const { return player; }

 private:
  Ref<PlayerBase> player;
  Ref<Norvo::AudioSystem::AudioAsset> soundHitKnife;
};

}  // namespace rq::QuendleTrap

#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace rq {
class Collider2D;
}

namespace rq::QuendleTrap {

/// The body that traps and invaders hit.
class PlayerBase : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Flashes red, loses the last part that is left, and cannot be hit for half a second.
  virtual void PlayerHitTrap();
  /// Leaves the dying effects in its place.
  void DestroyPlayer();

 protected:
  void Start() override;

  std::vector<Ref<GameObject>> bodyPlayer;
  Ref<Collider2D> collider;
  int healthCount = 4;  ///< The index of the part that goes next.

 private:
  /// Templates; each may be left out.
  Ref<GameObject> hitEffect;
  Ref<GameObject> dieEffect;
  Ref<GameObject> dieEffect1;
};

}  // namespace rq::QuendleTrap

#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace rq::QuendleInvaders {

/// Walks its object straight to a target. Like every mover here it follows the round's two speed factors as they
/// change.
class MoveToWard final : public Component {
 public:
  void Describe(Fields& fields) override;

  float speed = 0;  ///< Units per second.
  Ref<GameObject> targetObj;

 private:
  void Update() override;
};

/// Lets its object wander from one random point around the world's origin to the next.
class MoveRandomTarget final : public Component {
 public:
  void Describe(Fields& fields) override;

  float speed = 0;  ///< Units per second.
  std::optional<Vec3> target;

 private:
  void OnEnable() override;
  void Update() override;
  void PickTarget();

  /// Half the size of the area.
  float randomX = 0;
  float randomY = 0;
};

}  // namespace rq::QuendleInvaders

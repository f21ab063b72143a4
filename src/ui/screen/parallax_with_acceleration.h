#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace rq {

/// Slides layers against the device's tilt, the further ones more.
class ParallaxWithAcceleration final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  struct TargetParallax {
    void Describe(Fields& fields);

    float distance = 0;
    Ref<GameObject> objectMove;
    Vec3 positionOriginal{0};
  };

  void Start() override;
  void Update() override;

  bool useFixedAcceleration = false;  ///< Otherwise the tilt at the start counts as level.
  Vec2 fixedAcceleration{0};
  Vec2 maxAccelerationOffset{0.2F};  ///< The tilt at which the curves reach 1.
  float maxDistance = 100;
  bool reverseDistanceEffect = false;
  float maxOffsetX = 200;
  Curve offsetXCurve = Curve::Linear(0, 0, 1, 1);
  float maxOffsetY = 200;
  Curve offsetYCurve = Curve::Linear(0, 0, 1, 1);
  float smoothTime = 0.3F;
  std::vector<TargetParallax> listTarget;

  Vec2 startAcceleration{0};
};

}  // namespace rq

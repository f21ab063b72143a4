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

  bool m_useFixedAcceleration = false;  ///< Otherwise the tilt at the start counts as level.
  Vec2 m_fixedAcceleration{0};
  Vec2 m_maxAccelerationOffset{0.2F};  ///< The tilt at which the curves reach 1.
  float m_maxDistance = 100;
  bool m_reverseDistanceEffect = false;
  float m_maxOffsetX = 200;
  Curve m_offsetXCurve = Curve::Linear(0, 0, 1, 1);
  float m_maxOffsetY = 200;
  Curve m_offsetYCurve = Curve::Linear(0, 0, 1, 1);
  float m_smoothTime = 0.3F;
  std::vector<TargetParallax> m_listTarget;

  Vec2 m_startAcceleration{0};
};

}  // namespace rq

#pragma once

#include "engine/scene/component.h"

namespace rq {
class LineRenderer;
class Rigidbody2D;
class SpringJoint2D;
}  // namespace rq

namespace rq::RovatCrazy {

/// The slingshot's pad on its spring, and the two bands that follow it.
class SlingshotVisual final : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<GameObject> Pad() const { return pad; }
  /// Stops the pad. A kinematic one stays where it is put; otherwise the spring pulls it back.
  void SetPadKinematic(bool value);
  Vec3 PadPosition() const;
  void SetPadPosition(Vec3 position);

 private:
  void Start() override;
  void LateUpdate() override;

  Ref<GameObject> bodyLeftAnchorPoint;
  Ref<GameObject> bodyRightAnchorPoint;
  Ref<GameObject> pad;
  Ref<Rigidbody2D> padRigidbody;
  Ref<SpringJoint2D> padSpringJoint;
  Ref<GameObject> padLeftAnchorPoint;
  Ref<GameObject> padRightAnchorPoint;
  Ref<LineRenderer> rubberBandLeft;
  Ref<LineRenderer> rubberBandRight;
};

}  // namespace rq::RovatCrazy

#pragma once

#include "engine/physics/enabled_list.h"
#include "engine/scene/component.h"

namespace rq {

/// Pulls the body on its object to `distance` from a point of another object, and that one's body in return.
class SpringJoint2D final : public Component {
 public:
  void Describe(Fields& fields) override {
    fields("connectedTo", connectedTo);
    fields("connectedAnchor", connectedAnchor);
    fields("distance", distance);
    fields("frequency", frequency);
    fields("dampingRatio", dampingRatio);
  }

  Ref<GameObject> connectedTo;
  Vec2 connectedAnchor{0};  ///< In the space of `connectedTo`; without one, in the world.
  float distance = 0;
  float frequency = 4;        ///< Swings a second.
  float dampingRatio = 0.3F;  ///< At 1 it comes to rest without swinging.

 private:
  void OnEnable() override { EnabledList<SpringJoint2D>::Add(this); }
  void OnDisable() override { EnabledList<SpringJoint2D>::Remove(this); }
};

}  // namespace rq

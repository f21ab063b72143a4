#pragma once

#include "engine/scene/listed.h"

namespace rq {

/// Pulls the body on its object to `distance` from another object, and that one's body in return.
class SpringJoint2D final : public Listed<SpringJoint2D> {
 public:
  void Describe(Fields& fields) override {
    fields("connectedTo", connectedTo);
    fields("distance", distance);
    fields("frequency", frequency);
    fields("dampingRatio", dampingRatio);
  }

  Ref<GameObject> connectedTo;
  float distance = 0;
  float frequency = 4;        ///< Swings a second.
  float dampingRatio = 0.1F;  ///< At 1 it comes to rest without swinging.
};

}  // namespace rq

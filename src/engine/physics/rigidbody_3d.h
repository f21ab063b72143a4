#pragma once

#include "engine/physics/force_mode.h"
#include "engine/scene/component.h"

namespace rq {

/// Moves its object through space at a velocity, and meets nothing.
class Rigidbody3D final : public Component {
 public:
  void Describe(Fields& fields) override {
    fields("velocity", velocity);
    fields("mass", mass);
  }

  Vec3 Position() const { return GetTransform().Position(); }

  void AddForce(Vec3 push, ForceMode mode = ForceMode::Force) {
    velocity += push / mass * (mode == ForceMode::Impulse ? 1 : Time::kFixedStep);
  }

  Vec3 velocity{0};

 private:
  void FixedUpdate() override { GetTransform().SetPosition(Position() + velocity * Time::kFixedStep); }

  float mass = 1;
};

}  // namespace rq

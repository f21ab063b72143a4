#pragma once

#include "engine/scene/component.h"

namespace rq::Quendle {

/// Spins its object at a steady rate.
class AutoRotate final : public Component {
 public:
  void Describe(Fields& fields) override {
    fields("speed", speed);
    fields("z", z);
  }

 private:
  void Update() override {
    z += speed * Time::Delta();
    GetTransform().SetAngle(z);
  }

  float speed = 0;  ///< Degrees per second.
  float z = 0;      ///< The angle in the world.
};

}  // namespace rq::Quendle

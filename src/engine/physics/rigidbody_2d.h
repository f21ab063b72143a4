#pragma once

#include "engine/physics/force_mode.h"
#include "engine/scene/listed.h"

namespace rq {

/// Lets the fixed steps move its object in the plane. The transform stays the truth: a script may move it at any time.
class Rigidbody2D final : public Listed<Rigidbody2D> {
 public:
  void Describe(Fields& fields) override;
  void AfterRead() override;

  Vec2 Position() const { return GetTransform().Position(); }
  void SetPosition(Vec2 position) { GetTransform().SetPosition(position); }

  /// Does nothing to a kinematic body.
  void AddForce(Vec2 push, ForceMode mode = ForceMode::Force);

  /// A kinematic body keeps its velocity, whatever pulls or touches it.
  bool isKinematic = false;
  Vec2 velocity{0};
  float angularVelocity = 0;  ///< Degrees per second.
  float gravityScale = 1;
  float linearDrag = 0;
  bool freezeRotation = false;

 private:
  friend class Dynamics;

  float mass = 1;
  Vec2 force{0};
};

}  // namespace rq

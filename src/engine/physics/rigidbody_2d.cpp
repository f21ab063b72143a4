/*
 * Reads a plane body's settings and turns pushes into motion: an impulse changes the velocity at
 * once, while forces add up in a field that `Dynamics` can reach as a friend.
 */
#include "engine/physics/rigidbody_2d.h"

#include "base/errors.h"

namespace rq {

void Rigidbody2D::Describe(Fields& fields) {
  fields("isKinematic", isKinematic);
  fields("velocity", velocity);
  fields("angularVelocity", angularVelocity);
  fields("gravityScale", gravityScale);
  fields("linearDrag", linearDrag);
  fields("freezeRotation", freezeRotation);
  fields("mass", mass);
}

void Rigidbody2D::AfterRead() {
  if (mass <= 0) throw ArgumentError("the mass must be above 0");
}

void Rigidbody2D::AddForce(Vec2 push, ForceMode mode) {
  if (isKinematic) return;
  if (mode == ForceMode::Impulse) {
    // A push of 6 on a mass of 2 adds 3.
    velocity += push / mass;
  } else {
    force += push;
  }
}

}  // namespace rq

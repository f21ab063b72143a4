/*
 * Moves an object toward a point by one step per update. Both components pass their target to
 * StepToward, which scales the step, and MoveRandomTarget draws its next point once it has
 * arrived.
 */
#include "games/quendle/invaders/movers.h"

#include "base/random.h"
#include "games/quendle/invaders/invaders_di.h"

namespace rq::QuendleInvaders {
namespace {

constexpr float kArrivalDistance = 0.001F;

void StepToward(Transform& transform, Vec3 target, float speed) {
  // At speed 2, with a delta of 0.02 and factors of 1 and 0.5, the step is 0.02 units.
  const float step = speed * Time::Delta() * QuendleInvadersDI::CurrentSpeed() * QuendleInvadersDI::BaseSpeed();
  transform.SetPosition(MoveTowards(transform.Position(), target, step));
}

}  // namespace

void MoveToWard::Describe(Fields& fields) {
  fields("speed", speed);
  fields("targetObj", targetObj);
}

void MoveToWard::Update() {
  if (targetObj) StepToward(GetTransform(), targetObj->transform.Position(), speed);
}

void MoveRandomTarget::Describe(Fields& fields) {
  fields("speed", speed);
  fields("randomX", randomX);
  fields("randomY", randomY);
}

void MoveRandomTarget::OnEnable() {
  // A target that is already set survives being disabled and enabled again. Update depends on this
  // check, because value() throws on an empty target.
  if (!target) PickTarget();
}

void MoveRandomTarget::Update() {
  StepToward(GetTransform(), target.value(), speed);
  if (glm::distance(GetTransform().Position(), *target) < kArrivalDistance) PickTarget();
}

void MoveRandomTarget::PickTarget() {
  target = Vec3{Random::Range(-randomX, randomX), Random::Range(-randomY, randomY), 0};
}

}  // namespace rq::QuendleInvaders

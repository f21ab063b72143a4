/*
 * Converts between local and world placement. Changes mark a transform and all below it stale, and
 * `Refresh` later rebuilds the matrix from the parent's. Rotation, scale and `ToLocal` climb the
 * parents instead and leave the cached matrix alone.
 */
#include "engine/scene/transform.h"

#include "engine/scene/game_object.h"

namespace rq {
namespace {

Vec3 EulerOf(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // Rounding can push the sine slightly past 1, where `asin` would give NaN.
  const float sinX = std::clamp(-m[2][1], -1.0F, 1.0F);
  // Looking straight along y, the turns about y and z are the same turn.
  if (std::abs(sinX) > 0.99999F) return glm::degrees(Vec3(std::asin(sinX), std::atan2(-m[0][2], m[0][0]), 0));
  return glm::degrees(Vec3(std::asin(sinX), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])));
}

}  // namespace

Quat Transform::LocalRotation() const {
  const Quat roll = RotationZ(localEuler.z);
  if (localEuler.x == 0 && localEuler.y == 0) return roll;
  return glm::angleAxis(glm::radians(localEuler.y), Vec3(0, 1, 0)) *
         glm::angleAxis(glm::radians(localEuler.x), Vec3(1, 0, 0)) * roll;
}

void Transform::SetLocalRotation(Quat rotation) { SetLocalEuler(EulerOf(rotation)); }

Quat Transform::Rotation() const { return parent ? parent->Rotation() * LocalRotation() : LocalRotation(); }

float Transform::Angle() const { return EulerOf(Rotation()).z; }

Vec3 Transform::WorldScale() const { return parent ? parent->WorldScale() * localScale : localScale; }

// Where the parent is scaled to 0 on an axis, the local coordinate becomes 0, whatever was asked
// for.
void Transform::SetPosition(Vec3 position) { SetLocalPosition(parent ? parent->ToLocal(position) : position); }

void Transform::SetRotation(Quat rotation) {
  SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

Vec3 Transform::ToLocal(Vec3 worldPoint) const {
  // Undoes `Refresh` in reverse: ancestors, position, turn, then scale. Without a parent or turn,
  // position 10 and scale 2 take world 16 to 3.
  Vec3 point = (parent ? parent->ToLocal(worldPoint) : worldPoint) - localPosition;
  if (localEuler != Vec3(0)) point = glm::conjugate(LocalRotation()) * point;
  for (int axis = 0; axis < 3; ++axis) point[axis] = localScale[axis] == 0 ? 0 : point[axis] / localScale[axis];
  return point;
}

void Transform::Invalidate() {
  stale = true;
  for (const auto& child : object.Children()) {
    // A stale child has only stale transforms below it, so its branch can be skipped.
    if (!child->transform.stale) child->transform.Invalidate();
  }
}

void Transform::Refresh() const {
  // Refreshes stale ancestors first, so none stays stale above a fresh transform.
  const Mat4 above = parent ? parent->Matrix() : Mat4(1);
  if (localEuler == Vec3(0)) {
    // Most are unturned, and their axes are their parent's, scaled.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] = above[axis] * localScale[axis];
  } else {
    const glm::mat3 turned = glm::mat3_cast(LocalRotation());
    // With a fourth component of 0, the parent's translation stays out of the axes.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] = above * Vec4(turned[axis] * localScale[axis], 0);
  }
  matrix[3] = above * Vec4(localPosition, 1);
  stale = false;
}

}  // namespace rq

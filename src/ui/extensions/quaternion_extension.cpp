/*
 * Limits a rotation's turn about a chosen axis by working on the tangents of half angles, through
 * one helper that takes the axis as an index.
 */
#include "ui/extensions/quaternion_extension.h"

namespace rq::QuaternionExtension {
namespace {

Quat ClampAroundAxis(int axis, Quat rotation, float min, float max) {
  Vec3 tangents = Vec3(rotation.x, rotation.y, rotation.z) / rotation.w;
  const float degrees = glm::clamp(2 * glm::degrees(std::atan(tangents[axis])), min, max);
  // Only this component changes. With a limit of 30, a 90 degree turn goes from 1 to tan 15, about
  // 0.268.
  tangents[axis] = std::tan(glm::radians(degrees) / 2);
  return {1, tangents};
}

}  // namespace

Quat ClampAroundAxisX(Quat rotation, float min, float max) { return ClampAroundAxis(0, rotation, min, max); }
Quat ClampAroundAxisY(Quat rotation, float min, float max) { return ClampAroundAxis(1, rotation, min, max); }
Quat ClampAroundAxisZ(Quat rotation, float min, float max) { return ClampAroundAxis(2, rotation, min, max); }

}  // namespace rq::QuaternionExtension

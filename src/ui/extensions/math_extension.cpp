/*
 * Supplies small geometric helpers: projection onto a line, limits on a rotation's turn about one
 * axis, and two-key easing curves. The public clamps and curves each pass their axis or keys to
 * one shared helper.
 */
#include "ui/extensions/math_extension.h"

#include <vector>

namespace rq {
namespace {

Quat ClampAroundAxis(int axis, Quat rotation, float min, float max) {
  // Division by w leaves, for each axis, the tangent of half an angle, which `atan` and doubling
  // turn into degrees.
  Vec3 tangents = Vec3(rotation.x, rotation.y, rotation.z) / rotation.w;
  // For limits of -60 to 60, a component of 1 means 2 * 45 = 90 degrees, is cut to 60 and is
  // stored as tan 30, about 0.577.
  const float degrees = glm::clamp(2 * glm::degrees(std::atan(tangents[axis])), min, max);
  tangents[axis] = std::tan(glm::radians(degrees) / 2);
  return {1, tangents};
}

Curve Between(Curve::Key start, Curve::Key end) {
  return Curve(start.time == end.time ? std::vector<Curve::Key>{{start.time, start.value}} : std::vector{start, end});
}

}  // namespace

Vec3 Vector3Extension::ProjectPointOnDirection(Vec3 point, Vec3 pointOnLine, Vec3 direction) {
  const Vec3 along = Normalized(direction);
  // `along` has unit length, so the dot product is the signed distance from `pointOnLine`, however
  // long `direction` was.
  return pointOnLine + along * glm::dot(point - pointOnLine, along);
}

namespace QuaternionExtension {

Quat ClampAroundAxisX(Quat rotation, float min, float max) { return ClampAroundAxis(0, rotation, min, max); }
Quat ClampAroundAxisY(Quat rotation, float min, float max) { return ClampAroundAxis(1, rotation, min, max); }
Quat ClampAroundAxisZ(Quat rotation, float min, float max) { return ClampAroundAxis(2, rotation, min, max); }

}  // namespace QuaternionExtension

namespace Norvo::Extension::AnimationCurveExtension {

Curve OutSine(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  return Between({.time = timeStart, .value = valueStart, .outSlope = 2}, {.time = timeEnd, .value = valueEnd});
}

Curve InSine(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  return Between({.time = timeStart, .value = valueStart}, {.time = timeEnd, .value = valueEnd, .inSlope = 2});
}

}  // namespace Norvo::Extension::AnimationCurveExtension
}  // namespace rq

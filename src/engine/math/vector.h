#pragma once

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace rq {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Quat kNoRotation{1, 0, 0, 0};

inline float Clamp01(float value) { return std::clamp(value, 0.0F, 1.0F); }

/// The point `t` of the way from `from` to `to`, with `t` held between 0 and 1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * Clamp01(t);
}

/// How far `value` lies between `from` and `to`, from 0 to 1; 0 when the two are equal.
inline float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// `from` moved at most `step` toward `to`. For numbers and vectors.
template <class T>
T MoveTowards(const T& from, const T& to, float step) {
  const float distance = glm::distance(from, to);
  return distance <= step || distance == 0 ? to : from + (to - from) * (step / distance);
}

/// The vector at length 1, or zero when it is too short to have a direction.
template <class V>
V Normalized(const V& vector) {
  const float length = glm::length(vector);
  return length > 1e-5F ? vector / length : V(0);
}

/// The direction's angle in degrees, anticlockwise from the x axis.
inline float AngleOf(Vec2 direction) { return glm::degrees(std::atan2(direction.y, direction.x)); }

/// The direction of length 1 at that angle; the reverse of `AngleOf`.
inline Vec2 DirectionOf(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

/// A turn about the z axis, anticlockwise in degrees.
inline Quat RotationZ(float degrees) { return glm::angleAxis(glm::radians(degrees), Vec3(0, 0, 1)); }

}  // namespace rq

#pragma once

#include "engine/math/vector.h"

namespace rq::Vector3Extension {

/// The point of the line through `pointOnLine` along `direction` that is nearest to `point`.
inline Vec3 ProjectPointOnDirection(Vec3 point, Vec3 pointOnLine, Vec3 direction) {
  const Vec3 along = Normalized(direction);
  return pointOnLine + along * glm::dot(point - pointOnLine, along);
}

}  // namespace rq::Vector3Extension

#pragma once

#include "engine/math/curve.h"
#include "engine/math/vector.h"

namespace rq::Vector3Extension {

/// The point of the line through `pointOnLine` along `direction` that is nearest to `point`.
Vec3 ProjectPointOnDirection(Vec3 point, Vec3 pointOnLine, Vec3 direction);

}  // namespace rq::Vector3Extension

namespace rq::QuaternionExtension {

/// Each holds the turn about one axis between two angles in degrees. The result has w = 1 and is not normalised.
Quat ClampAroundAxisX(Quat rotation, float min, float max);
Quat ClampAroundAxisY(Quat rotation, float min, float max);
Quat ClampAroundAxisZ(Quat rotation, float min, float max);

/// The rotation by which `from` must be multiplied to give `to`.
inline Quat CalculateOffset(Quat from, Quat to) { return glm::inverse(from) * to; }

}  // namespace rq::QuaternionExtension

namespace rq::Norvo::Extension::AnimationCurveExtension {

/// A curve that leaves at slope 2 and arrives flat, or the reverse. Equal times give only the first key.
Curve OutSine(float timeStart, float valueStart, float timeEnd, float valueEnd);
Curve InSine(float timeStart, float valueStart, float timeEnd, float valueEnd);

}  // namespace rq::Norvo::Extension::AnimationCurveExtension

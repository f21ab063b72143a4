#pragma once

#include "engine/math/vector.h"

namespace rq::QuaternionExtension {

/// Each holds the turn about one axis between two angles in degrees. The result has w = 1 and is not normalised.
Quat ClampAroundAxisX(Quat rotation, float min, float max);
Quat ClampAroundAxisY(Quat rotation, float min, float max);
Quat ClampAroundAxisZ(Quat rotation, float min, float max);

/// The rotation by which `from` must be multiplied to give `to`.
inline Quat CalculateOffset(Quat from, Quat to) { return glm::inverse(from) * to; }

}  // namespace rq::QuaternionExtension

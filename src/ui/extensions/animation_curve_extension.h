#pragma once

#include "engine/math/curve.h"

namespace rq::Norvo::Extension::AnimationCurveExtension {

/// A curve that leaves at slope 2 and arrives flat, or the reverse. Equal times give only the first key.
Curve OutSine(float timeStart, float valueStart, float timeEnd, float valueEnd);
Curve InSine(float timeStart, float valueStart, float timeEnd, float valueEnd);

}  // namespace rq::Norvo::Extension::AnimationCurveExtension

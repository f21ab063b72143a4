/*
 * Builds curves of two keys, steep at one end and flat at the other, through a helper that deals
 * with equal times.
 */
#include "ui/extensions/animation_curve_extension.h"

#include <vector>

namespace rq::Norvo::Extension::AnimationCurveExtension {
namespace {

Curve Between(Curve::Key start, Curve::Key end) {
  // Equal times leave no span to interpolate over, so the end is dropped: (1, 0) and (1, 5) give
  // the single key (1, 0).
  return Curve(start.time == end.time ? std::vector<Curve::Key>{{start.time, start.value}} : std::vector{start, end});
}

}  // namespace

Curve OutSine(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  return Between({.time = timeStart, .value = valueStart, .outSlope = 2}, {.time = timeEnd, .value = valueEnd});
}

Curve InSine(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  return Between({.time = timeStart, .value = valueStart}, {.time = timeEnd, .value = valueEnd, .inSlope = 2});
}

}  // namespace rq::Norvo::Extension::AnimationCurveExtension

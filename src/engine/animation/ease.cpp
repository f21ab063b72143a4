#include "engine/animation/ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace rq {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }

float Back(float t) {
  constexpr float kPull = 1.70158F;  // Goes a tenth of the way past the end.
  return t * t * ((kPull + 1) * t - kPull);
}

/// A ball's fall and three hops, each half as long as the one before, played backwards.
float Bounce(float t) {
  constexpr float kFall = 1 / 2.75F;
  float halfWidth = kFall;
  float fromTop = 1 - t;
  while (fromTop > halfWidth && halfWidth > kFall / 8) {
    fromTop -= halfWidth * 1.5F;
    halfWidth /= 2;
  }
  return (halfWidth * halfWidth - fromTop * fromTop) / (kFall * kFall);
}

/// The `In` form of each family, in the order of `Ease`.
constexpr std::array kFamilies{Sine, Quad, Cubic, Back, Bounce};

}  // namespace

float Eased(Ease ease, float time) {
  if (time <= 0) return 0;
  if (time >= 1) return 1;
  if (ease == Ease::Linear) return time;
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const auto in = kFamilies.at(index / 3);
  switch (index % 3) {
    case 0:
      return in(time);
    case 1:
      return 1 - in(1 - time);
    default:
      return time < 0.5F ? in(2 * time) / 2 : 1 - in(2 - 2 * time) / 2;
  }
}

}  // namespace rq

#include "ui/screen/parallax_with_acceleration.h"

#include "engine/host/screen.h"

namespace rq {
namespace {

float Against(float tilt, const Curve& curve) { return curve.Evaluate(std::abs(tilt)) * (tilt > 0 ? -1.0F : 1.0F); }

}  // namespace

void ParallaxWithAcceleration::TargetParallax::Describe(Fields& fields) {
  fields("distance", distance);
  fields("objectMove", objectMove);
}

void ParallaxWithAcceleration::Describe(Fields& fields) {
  fields("useFixedAcceleration", useFixedAcceleration);
  fields("fixedAcceleration", fixedAcceleration);
  fields("maxAccelerationOffset", maxAccelerationOffset);
  fields("maxDistance", maxDistance);
  fields("reverseDistanceEffect", reverseDistanceEffect);
  fields("maxOffsetX", maxOffsetX);
  fields("offsetXCurve", offsetXCurve);
  fields("maxOffsetY", maxOffsetY);
  fields("offsetYCurve", offsetYCurve);
  fields("smoothTime", smoothTime);
  fields("listTarget", listTarget);
}

void ParallaxWithAcceleration::Start() {
  float furthest = maxDistance;
  for (const TargetParallax& target : listTarget) furthest = std::max(furthest, target.distance);
  for (TargetParallax& target : listTarget) {
    target.distance *= maxDistance / furthest;
    target.positionOriginal = target.objectMove->transform.Position();
  }
  startAcceleration = useFixedAcceleration ? fixedAcceleration : Vec2(Screen::tilt);
}

void ParallaxWithAcceleration::Update() {
  const Vec2 tilt = (Vec2(Screen::tilt) - startAcceleration) / maxAccelerationOffset;
  const Vec3 translation(Against(tilt.x, offsetXCurve) * maxOffsetX, Against(tilt.y, offsetYCurve) * maxOffsetY, 0);
  // What a critically damped spring covers in one frame from rest.
  const float swing = 2 * Time::Delta() / std::max(smoothTime, 1e-4F);
  const float step = 1 - (1 + swing) * std::exp(-swing);
  for (const TargetParallax& target : listTarget) {
    const float depth = target.distance / maxDistance;
    const Vec3 goal = target.positionOriginal + translation * (reverseDistanceEffect ? 1 - depth : depth);
    Transform& transform = target.objectMove->transform;
    transform.SetPosition(Lerp(transform.Position(), goal, step));
  }
}

}  // namespace rq

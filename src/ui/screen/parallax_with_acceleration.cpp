/*
 * Moves each target away from its starting position, against the change in tilt since `Start`.
 * `Start` must run first, as it records the positions and the level tilt that `Update` measures
 * from; offsets therefore never add up from frame to frame.
 */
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
  fields("m_useFixedAcceleration", m_useFixedAcceleration);
  fields("m_fixedAcceleration", m_fixedAcceleration);
  fields("m_maxAccelerationOffset", m_maxAccelerationOffset);
  fields("m_maxDistance", m_maxDistance);
  fields("m_reverseDistanceEffect", m_reverseDistanceEffect);
  fields("m_maxOffsetX", m_maxOffsetX);
  fields("m_offsetXCurve", m_offsetXCurve);
  fields("m_maxOffsetY", m_maxOffsetY);
  fields("m_offsetYCurve", m_offsetYCurve);
  fields("m_smoothTime", m_smoothTime);
  fields("m_listTarget", m_listTarget);
}

void ParallaxWithAcceleration::Start() {
  float furthest = m_maxDistance;
  for (const TargetParallax& target : m_listTarget) furthest = std::max(furthest, target.distance);
  for (TargetParallax& target : m_listTarget) {
    // Scales all distances down when one exceeds the maximum, so that depth stays at most 1: with
    // a maximum of 100, distances 200 and 50 become 100 and 25.
    target.distance *= m_maxDistance / furthest;
    target.positionOriginal = target.objectMove->transform.Position();
  }
  m_startAcceleration = m_useFixedAcceleration ? m_fixedAcceleration : Vec2(Screen::tilt);
}

void ParallaxWithAcceleration::Update() {
  const Vec2 tilt = (Vec2(Screen::tilt) - m_startAcceleration) / m_maxAccelerationOffset;
  // With the defaults, a tilt change of 0.1 is half of 0.2, and the layer's full offset is -100.
  const Vec3 translation(Against(tilt.x, m_offsetXCurve) * m_maxOffsetX, Against(tilt.y, m_offsetYCurve) * m_maxOffsetY,
                         0);
  // What a critically damped spring covers in one frame from rest.
  const float swing = 2 * Time::Delta() / std::max(m_smoothTime, 1e-4F);
  // Stays between 0 and 1 however long the frame, so a layer cannot overshoot its goal.
  const float step = 1 - (1 + swing) * std::exp(-swing);
  for (const TargetParallax& target : m_listTarget) {
    const float depth = target.distance / m_maxDistance;
    const Vec3 goal = target.positionOriginal + translation * (m_reverseDistanceEffect ? 1 - depth : depth);
    Transform& transform = target.objectMove->transform;
    transform.SetPosition(Lerp(transform.Position(), goal, step));
  }
}

}  // namespace rq

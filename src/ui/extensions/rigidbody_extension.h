#pragma once

#include <concepts>

#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/rigidbody_3d.h"

/// Steering for both kinds of body, once a frame.
namespace rq::RigidbodyExtension {

template <class T>
concept Body = std::same_as<T, Rigidbody2D> || std::same_as<T, Rigidbody3D>;

template <Body B>
using VectorOf = decltype(B::velocity);

void SetVelocityX(Body auto& body, float x) { body.velocity.x = x; }
void SetVelocityY(Body auto& body, float y) { body.velocity.y = y; }
inline void SetVelocityZ(Rigidbody3D& body, float z) { body.velocity.z = z; }

/// Changes the vertical speed by at most `maxDelta`.
void VelocityYTowards(Body auto& body, float velY, float maxDelta) {
  body.velocity.y = MoveTowards(body.velocity.y, velY, maxDelta);
}

/// Accelerates the body for this frame, whatever its mass, to at most `maxVelocity`.
template <Body B>
void AddForceLimitVelocity(B& body, VectorOf<B> force, float maxVelocity) {
  body.velocity = MoveTowards(VectorOf<B>(0), body.velocity + force * Time::Delta(), maxVelocity);
}

/// Pushes a body within `radius` away from `position`, the harder the nearer it is, and up by `upwardsModifier`.
template <Body B>
void AddExplosionForce(B& body, float force, VectorOf<B> position, float radius, float upwardsModifier,
                       ForceMode mode) {
  const VectorOf<B> away = body.Position() - position;
  const float distance = glm::length(away);
  if (distance > radius || radius <= 0) return;
  VectorOf<B> push = Normalized(away) * force * (1 - distance / radius);
  push.y += upwardsModifier;
  body.AddForce(push, mode);
}

template <Body B>
void AddExplosionForce(B& body, float force, VectorOf<B> position, float radius, ForceMode mode) {
  AddExplosionForce(body, force, position, radius, 0, mode);
}

/// Accelerates towards `target` in the plane, and brakes while heading more than 45 degrees off. Nearer than
/// `restrictRadius` it keeps its heading.
template <Body B>
void FollowTarget(B& body, Vec2 target, float maxFollowSpeed, float brakeMulti, float restrictRadius = 0) {
  const VectorOf<B> toTarget = Vec3(target - Vec2(body.Position()), 0);
  const VectorOf<B> heading = Normalized(glm::length(toTarget) < restrictRadius ? body.velocity : toTarget);
  const bool isOff =
      heading != VectorOf<B>(0) && glm::dot(Normalized(body.velocity), heading) < std::cos(glm::radians(45.0F));
  AddForceLimitVelocity(body, heading * maxFollowSpeed - body.velocity * (isOff ? brakeMulti : 0), maxFollowSpeed);
}

}  // namespace rq::RigidbodyExtension

namespace rq {
namespace Rigidbody2DExtension = RigidbodyExtension;

namespace UI::Extension {
namespace Rigidbody3DExtension = RigidbodyExtension;
}  // namespace UI::Extension
}  // namespace rq

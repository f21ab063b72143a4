/*
 * Looks for a collider touched by a particle once the waiting time has passed, and hands the first
 * one's object to the handlers on the target. Only a hit restarts the wait; after a miss the next
 * frame looks again.
 */
#include "ui/effects/particle_collision.h"

#include "engine/physics/physics_2d.h"
#include "engine/render/particle_system.h"

namespace rq {

void ParticleCollision::Describe(Fields& fields) {
  fields("target", target);
  fields("deltaTimeHitDama", deltaTimeHitDama);
}

void ParticleCollision::Update() {
  if (timeCount <= deltaTimeHitDama) timeCount += Time::Delta();
  if (!target || timeCount <= deltaTimeHitDama) return;
  const Ref<GameObject> hit = FindHit();
  if (!hit) return;
  timeCount = 0;
  // By index, because a handler may add or remove components.
  for (size_t i = 0; target && hit && i < target->Components().size(); ++i) {
    // Both references are tested again before each handler, since the one before may have
    // destroyed either object.
    if (auto* handler = dynamic_cast<HitObjectHandler*>(target->Components()[i].get())) handler->HitObject(*hit);
  }
}

Ref<GameObject> ParticleCollision::FindHit() const {
  const ParticleSystem& system = *GetComponent<ParticleSystem>();
  const Mat4 toWorld = system.worldSpace ? Mat4(1) : GetTransform().Matrix();
  for (const ParticleSystem::Particle& particle : system.Particles()) {
    // Half the size, scaled by the object's x axis: size 2 at scale 3 gives a radius of 3.
    const float radius = particle.size * glm::length(toWorld[0]) / 2;
    if (const auto collider = Physics2D::OverlapCircle(toWorld * Vec4(particle.position, 0, 1), radius)) {
      return collider->Object();
    }
  }
  return nullptr;
}

}  // namespace rq

#pragma once

#include "engine/render/particle_system.h"

namespace rq::ParticleSystemExtension {

/// Starts a new run, also while one is under way.
inline void Restart(ParticleSystem& system) {
  system.Stop();
  system.Play();
}

}  // namespace rq::ParticleSystemExtension

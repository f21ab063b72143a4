#pragma once

namespace rq {

/// Registers the colliders, bodies and joints, and steps them.
void InstallPhysics();

}  // namespace rq

/*
 * Makes the physics component types known by name and attaches one callback to the physics phase
 * of the frame loop.
 */
#include "engine/physics/install.h"

#include "base/immortal.h"
#include "engine/assets/types.h"
#include "engine/physics/dynamics.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/rigidbody_3d.h"
#include "engine/physics/spring_joint_2d.h"
#include "engine/physics/triggers.h"
#include "engine/scene/frame_loop.h"

namespace rq {

void InstallPhysics() {
  Types::Register<BoxCollider2D>("BoxCollider2D");
  Types::Register<CircleCollider2D>("CircleCollider2D");
  Types::Register<PolygonCollider2D>("PolygonCollider2D");
  Types::Register<Rigidbody2D>("Rigidbody2D");
  Types::Register<Rigidbody3D>("Rigidbody3D");
  Types::Register<SpringJoint2D>("SpringJoint2D");
  FrameLoop::Attach(Phase::Physics, [] {
    // Bodies move before contacts are sought, so the triggers compare shapes after this step's
    // motion; swapped, they would report it a step late.
    Immortal<Dynamics>().Step();
    Immortal<Triggers>().Step();
  });
}

}  // namespace rq

/*
 * Draws each rubber band as a straight line from an anchor on the slingshot's body to one on the
 * pad, and lets callers hold, place or free the pad through its rigidbody. The bands are redrawn
 * from the anchors each frame, so they follow the pad however it is moved.
 */
#include "games/rovat/crazy/slingshot_visual.h"

#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/spring_joint_2d.h"
#include "engine/render/line_renderer.h"

namespace rq::RovatCrazy {
namespace {

void Stretch(LineRenderer& band, const GameObject& from, const GameObject& to) {
  band.SetPosition(0, from.transform.Position());
  band.SetPosition(1, to.transform.Position());
}

}  // namespace

void SlingshotVisual::Describe(Fields& fields) {
  fields("bodyLeftAnchorPoint", bodyLeftAnchorPoint);
  fields("bodyRightAnchorPoint", bodyRightAnchorPoint);
  fields("pad", pad);
  fields("padRigidbody", padRigidbody);
  fields("padSpringJoint", padSpringJoint);
  fields("padLeftAnchorPoint", padLeftAnchorPoint);
  fields("padRightAnchorPoint", padRightAnchorPoint);
  fields("rubberBandLeft", rubberBandLeft);
  fields("rubberBandRight", rubberBandRight);
}

void SlingshotVisual::SetPadKinematic(bool value) {
  padRigidbody->isKinematic = value;
  // Both speeds are cleared on either switch, so a freed pad starts from rest.
  padRigidbody->velocity = Vec2(0);
  padRigidbody->angularVelocity = 0;
}

Vec3 SlingshotVisual::PadPosition() const { return {padRigidbody->Position(), 0}; }

void SlingshotVisual::SetPadPosition(Vec3 position) { padRigidbody->SetPosition(position); }

void SlingshotVisual::Start() {
  for (const Ref<LineRenderer> band : {rubberBandLeft, rubberBandRight}) {
    // `Stretch` writes world positions to points 0 and 1, so a band needs world space and two
    // points.
    band->useWorldSpace = true;
    band->SetPositionCount(2);
  }
}

// Runs after the frame's updates, so the bands meet the pad where those left it.
void SlingshotVisual::LateUpdate() {
  Stretch(*rubberBandLeft, *bodyLeftAnchorPoint, *padLeftAnchorPoint);
  Stretch(*rubberBandRight, *bodyRightAnchorPoint, *padRightAnchorPoint);
}

}  // namespace rq::RovatCrazy

/*
 * Describes the colliders' fields and places their outlines in the world, reusing one buffer per
 * collider.
 */
#include "engine/physics/collider_2d.h"

#include "engine/physics/rigidbody_2d.h"

namespace rq {

void Collider2D::Describe(Fields& fields) {
  fields("isTrigger", isTrigger);
  fields("continuous", continuous);
  fields("offset", offset);
}

Shape Collider2D::WorldShape() {
  const Transform& transform = GetTransform();
  // The larger of the x and y scales: with scales 2 and 3, a radius of 0.5 becomes 1.5.
  const float scale = std::max(glm::length(Vec2(transform.Matrix()[0])), glm::length(Vec2(transform.Matrix()[1])));
  worldShape.clear();
  Outline(worldShape);
  for (Convex& piece : worldShape) {
    // The offset is added before the transform, so it turns and scales with the object.
    for (Vec2& point : piece.Points()) point = transform.ToWorld(Vec3(point + offset, 0));
    piece.radius *= scale;
  }
  return worldShape;
}

Ref<Rigidbody2D> Collider2D::AttachedBody() const { return Object().GetComponentInParent<Rigidbody2D>(); }

void Collider2D::OnDisable() {
  Listed::OnDisable();
  // Without a last place, the time spent switched off does not count as a movement.
  lastCenter.reset();
}

void BoxCollider2D::Describe(Fields& fields) {
  Collider2D::Describe(fields);
  fields("size", size);
}

void CircleCollider2D::Describe(Fields& fields) {
  Collider2D::Describe(fields);
  fields("radius", radius);
}

void PolygonCollider2D::Describe(Fields& fields) {
  Collider2D::Describe(fields);
  fields("points", points);
}

}  // namespace rq

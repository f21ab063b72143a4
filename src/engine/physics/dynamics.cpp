/*
 * Simulates one fixed step by building a Box2D scene from the enabled components, running it once,
 * copying the results back and destroying the bodies. The components hold the state between steps.
 * `entries` pairs each component with its body and must be filled before solids and springs are
 * added, because both look bodies up there through `BodyOf`. Those bodies and `ground` live only
 * within one `Step`.
 */
#include "engine/physics/dynamics.h"

#include <algorithm>

#include <box2d/box2d.h>

#include "engine/physics/box2d_types.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/spring_joint_2d.h"

namespace rq {
namespace {

constexpr float kGravity = -9.81F;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

// A dynamic body can always be moved by gravity or a push, a kinematic one only by its own
// velocity.
bool CanMove(const Rigidbody2D* body) {
  return !body->isKinematic || body->velocity != Vec2(0) || body->angularVelocity != 0;
}

/// Box2D cannot take a polygon that is next to no area, as that of an object scaled to nothing is.
bool IsSliver(const Convex& piece) {
  constexpr float kThinnest = 4 * b2_linearSlop;
  float area = 0;
  for (int i = 2; i < piece.count; ++i) {
    area += b2Cross(ToBox2D(piece.points[i - 1] - piece.points[0]), ToBox2D(piece.points[i] - piece.points[0])) / 2;
  }
  // Compares the area with a thin strip along the bounds' diagonal. The area is summed from
  // triangles around the first point, and is negative for a clockwise outline, hence the `abs`.
  return std::abs(area) <= kThinnest * glm::length(BoundsOf({&piece, 1}).Size());
}

// Zero stands for a body that no impulse can move.
float InverseMass(const b2Body& body) { return body.GetType() == b2_dynamicBody ? 1 / body.GetMass() : 0; }

void SetMass(b2Body& body, float mass) {
  b2MassData data;
  body.GetMassData(&data);
  // Fixtures are made with density 1, so their mass is their area. Inertia grows in proportion: a
  // 2 by 1 box has mass 2, and setting 6 triples it.
  if (data.mass > 0) data.I *= mass / data.mass;
  data.mass = mass;
  body.SetMassData(&data);
}

}  // namespace

Dynamics::Dynamics() : world(std::make_unique<b2World>(b2Vec2(0, kGravity))) {}
Dynamics::~Dynamics() = default;

void Dynamics::Step() {
  const auto& bodies = Rigidbody2D::Enabled();
  if (std::ranges::none_of(bodies, CanMove)) return;

  const b2BodyDef atOrigin;
  // A static body at the origin, which carries the solids that have no enabled body of their own.
  ground = world->CreateBody(&atOrigin);
  entries.clear();
  for (Rigidbody2D* component : bodies) entries.push_back({component, &AddBody(*component)});
  for (Collider2D* collider : Collider2D::Enabled()) {
    if (!collider->isTrigger) AddSolid(*collider);
  }
  for (const auto [component, body] : entries) {
    // Creating a fixture recalculates the mass, so this waits until the solids are in. The
    // velocity comes after, since Box2D may adjust it when the center of mass shifts.
    SetMass(*body, component->mass);
    body->SetLinearVelocity(ToBox2D(component->velocity));
    // The exchange empties the stored force, so a push acts for one step only.
    body->ApplyForceToCenter(ToBox2D(std::exchange(component->force, Vec2(0))), true);
  }
  // Springs read masses and velocities, so both must be set by now.
  for (const SpringJoint2D* spring : SpringJoint2D::Enabled()) Pull(*spring);

  world->Step(Time::kFixedStep, kVelocityIterations, kPositionIterations);

  for (const Entry& entry : entries) {
    if (CanMove(entry.component)) ReadBack(entry);
  }
  while (b2Body* body = world->GetBodyList()) world->DestroyBody(body);
}

// The angle stays 0 because `WorldShape` gives outlines that are already turned.
b2Body& Dynamics::AddBody(const Rigidbody2D& component) {
  b2BodyDef definition;
  definition.type = component.isKinematic ? b2_kinematicBody : b2_dynamicBody;
  definition.position = ToBox2D(component.Position());
  definition.angularVelocity = component.freezeRotation ? 0 : glm::radians(component.angularVelocity);
  definition.linearDamping = component.linearDrag;
  definition.gravityScale = component.gravityScale;
  definition.fixedRotation = component.freezeRotation;
  return *world->CreateBody(&definition);
}

void Dynamics::AddSolid(Collider2D& collider) {
  b2Body& body = BodyOf(collider.AttachedBody());
  for (Convex piece : collider.WorldShape()) {
    // The body is unturned, so subtracting its position is enough: with the body at (3, 1), the
    // point (4, 1) becomes (1, 0).
    for (Vec2& point : piece.Points()) point -= FromBox2D(body.GetPosition());
    if (piece.count == 1) {
      b2CircleShape circle;
      circle.m_p = ToBox2D(piece.points[0]);
      circle.m_radius = piece.radius;
      body.CreateFixture(&circle, 1);
    } else if (!IsSliver(piece)) {
      b2PolygonShape polygon;
      polygon.Set(ToBox2D(piece).data(), piece.count);
      body.CreateFixture(&polygon, 1);
    }
  }
}

// Box2D's own spring stops dead at its anchor, where a slingshot's pad must swing through.
void Dynamics::Pull(const SpringJoint2D& spring) {
  const Ref<GameObject> other = spring.connectedTo;
  if (!other) return;
  b2Body& body = BodyOf(spring.GetComponent<Rigidbody2D>());
  b2Body& holder = BodyOf(other->GetComponent<Rigidbody2D>());
  const float give = InverseMass(body) + InverseMass(holder);
  // With neither end dynamic, `give` is 0 and the division below would fail.
  if (&body == ground || give == 0) return;

  const Vec2 anchor = other->transform.Position();
  const Vec2 away = FromBox2D(body.GetPosition()) - anchor;
  const Vec2 axis = Normalized(away);
  Vec2 velocity = FromBox2D(body.GetLinearVelocity() - holder.GetLinearVelocity());
  // At a set distance only motion along the spring is damped, so the body can still circle its
  // anchor.
  if (spring.distance > 0) velocity = axis * glm::dot(velocity, axis);

  // Solved for the end of the step, which keeps it stable at any frequency.
  const float swing = 2 * b2_pi * spring.frequency * Time::kFixedStep;
  const float resistance = swing * (swing + 2 * spring.dampingRatio);
  const Vec2 stretch = away - axis * spring.distance;
  // The impulse leaves a relative velocity of (velocity - stretch * swing * swing / step) / (1 +
  // resistance). With no stretch, a velocity of 4 and a resistance of 1, it leaves 2, so a stiff
  // spring slows the body without throwing it back.
  const Vec2 impulse = (stretch * swing * swing / Time::kFixedStep + velocity * resistance) / (1 + resistance) / give;
  body.ApplyLinearImpulseToCenter(ToBox2D(-impulse), true);
  holder.ApplyLinearImpulse(ToBox2D(impulse), ToBox2D(anchor), true);
}

// Falls back to `ground` for a missing or disabled body, which then acts as a fixed one.
b2Body& Dynamics::BodyOf(Ref<Rigidbody2D> component) const {
  const auto entry = std::ranges::find(entries, component.Get(), &Entry::component);
  return entry == entries.end() ? *ground : *entry->body;
}

void Dynamics::ReadBack(const Entry& entry) {
  const auto [component, body] = entry;
  component->SetPosition(FromBox2D(body->GetPosition()));
  component->velocity = FromBox2D(body->GetLinearVelocity());
  component->angularVelocity = glm::degrees(body->GetAngularVelocity());
  // Each body enters the step unturned, so its angle is what it has turned by.
  Transform& transform = component->GetTransform();
  // The turn is multiplied on the left so that it happens about the world's z axis, on top of the
  // rotation the object already has.
  if (body->GetAngle() != 0) transform.SetRotation(RotationZ(glm::degrees(body->GetAngle())) * transform.Rotation());
}

}  // namespace rq

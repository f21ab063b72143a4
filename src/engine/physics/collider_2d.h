#pragma once

#include <optional>
#include <vector>

#include "engine/physics/shape.h"
#include "engine/scene/listed.h"

namespace rq {

class Collider2D;
class Rigidbody2D;

/// Inherit this beside `Component` to hear of contacts, on the object of a collider or of that collider's body.
class TriggerHandler {
 public:
  /// `other` has begun to touch, or was switched on while touching. Called after a fixed step, earliest contact first,
  /// while the component is enabled. It may switch off or destroy anything.
  virtual void OnTriggerEnter(Collider2D& other) = 0;

 protected:
  ~TriggerHandler() = default;
};

/// An area that follows its object's transform. Two report a contact when at least one is a trigger, however they are
/// moved and with or without bodies, unless they share an object or a body. Tag and layer are those of the object.
class Collider2D : public Listed<Collider2D> {
 public:
  void Describe(Fields& fields) override;

  /// Where it is now; valid until the next call.
  Shape WorldShape();
  /// The nearest body on its object or above.
  Ref<Rigidbody2D> AttachedBody() const;

  /// Otherwise it is solid, and stops dynamic bodies.
  bool isTrigger = true;
  /// Whether it also meets what lies between its places in two steps. Switch this off for something that jumps.
  bool continuous = true;
  Vec2 offset{0};

 protected:
  void Start() override { lastCenter = lastCenter.value_or(Center()); }
  void OnDisable() override;

 private:
  friend class Triggers;

  Vec2 Center() const { return GetTransform().ToWorld(Vec3(offset, 0)); }
  /// Adds its pieces, in its object's space and without the offset.
  virtual void Outline(std::vector<Convex>& pieces) const = 0;

  std::vector<Convex> worldShape;
  std::optional<Vec2> lastCenter;  ///< In the last step, if it has been on since.
};

/// A rectangle.
class BoxCollider2D final : public Collider2D {
 public:
  void Describe(Fields& fields) override;

  Vec2 size{1};

 private:
  void Outline(std::vector<Convex>& pieces) const override { pieces.push_back(Convex::Box(Vec2(0), size)); }
};

/// A circle, which grows with the larger of its object's two scales.
class CircleCollider2D final : public Collider2D {
 public:
  void Describe(Fields& fields) override;

  float radius = 0.5F;

 private:
  void Outline(std::vector<Convex>& pieces) const override { pieces.push_back(Convex::Circle(Vec2(0), radius)); }
};

/// The inside of an outline that need not be convex.
class PolygonCollider2D final : public Collider2D {
 public:
  void Describe(Fields& fields) override;
  void AfterRead() override { split = SplitOutline(points); }

 private:
  void Outline(std::vector<Convex>& pieces) const override { pieces.insert(pieces.end(), split.begin(), split.end()); }

  std::vector<Vec2> points;
  std::vector<Convex> split;
};

}  // namespace rq

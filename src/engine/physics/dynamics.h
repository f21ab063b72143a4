#pragma once

#include <memory>
#include <vector>

#include "engine/scene/ref.h"

class b2Body;
class b2World;

namespace rq {

class Collider2D;
class Rigidbody2D;
class SpringJoint2D;

/// Moves the bodies. Box2D is handed the scene afresh for each step and emptied after it: this game has a body or two
/// in motion, and that way nothing in it can outlive, or disagree with, the component that it stands for.
class Dynamics {
 public:
  Dynamics();
  ~Dynamics();

  void Step();

 private:
  struct Entry {
    Rigidbody2D* component;
    b2Body* body;
  };

  b2Body& AddBody(const Rigidbody2D& component);
  void AddSolid(Collider2D& collider);
  void Pull(const SpringJoint2D& spring);
  /// The ground when that component is missing or off.
  b2Body& BodyOf(Ref<Rigidbody2D> component) const;
  static void ReadBack(const Entry& entry);

  std::unique_ptr<b2World> world;
  b2Body* ground = nullptr;
  std::vector<Entry> entries;
};

}  // namespace rq

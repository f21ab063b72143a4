#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/collider_2d.h"

namespace rq {

/// Finds the contacts that have begun since the last step, and then tells their handlers.
class Triggers {
 public:
  void Step();

 private:
  /// A collider as this step sees it.
  struct Probe {
    Collider2D* collider;
    Ref<Rigidbody2D> body;
    Shape shape;
    Vec2 travel;  ///< Since the last step.
    Rect reach;   ///< Around all of that way.
    bool isFresh;
    bool isHeard;
  };

  struct Contact {
    Ref<Collider2D> first;
    Ref<Collider2D> second;
    float gap = 0;           ///< Above 0 when one has passed right through the other.
    float fraction = 0;      ///< When in its first step it began.
    std::int64_t frame = 0;  ///< In which it began.
  };

  static Probe Look(Collider2D& collider);
  void Test(const Probe& first, const Probe& second);

  std::vector<Probe> probes;
  std::vector<Contact> contacts;
  std::vector<Contact> lastContacts;
  std::vector<Contact> begun;
};

}  // namespace rq

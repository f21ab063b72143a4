#pragma once

#include "engine/render/drawable.h"

namespace rq {

/// Shows the `Puppet` of its object in the world.
class PuppetRenderer final : public Drawable {
 public:
  void Describe(Fields& fields) override;
  void Draw(DrawList& list) override;

  Color color;
  /// The point of the puppet that sits on the object's position, in design pixels from its origin.
  Vec2 pivot{0};
};

}  // namespace rq

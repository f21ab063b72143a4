#pragma once

#include "engine/render/drawable.h"

namespace rq {

/// Shows the `Puppet` of its object in the world, with the puppet's origin on the object's position.
class PuppetRenderer final : public Drawable {
 public:
  void Describe(Fields& fields) override;
  void Draw(DrawList& list) override;

  Color color;
};

}  // namespace rq

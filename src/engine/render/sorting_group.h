#pragma once

#include "engine/render/drawable.h"

namespace rq {

/// Makes the drawables on and below its object sort among themselves, and with everything else as one, by this
/// component's layer and order. It also keeps their sprite masks to them. Groups nest.
class SortingGroup final : public Drawable {
 public:
  SortingGroup() : Drawable(AsGroup{}) {}
  void Draw(DrawList&) override {}
};

}  // namespace rq

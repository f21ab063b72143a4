#pragma once

#include "engine/gui/graphic.h"

namespace rq {

/// Stretches the part `uv` of a `texture` over its rectangle, in fractions from the bottom left. Beyond 0 to 1 the
/// picture repeats.
class RawImage final : public Graphic {
 public:
  void Describe(Fields& fields) override;

  Ref<Sprite> texture;
  Rect uv{Vec2(0), Vec2(1)};

 private:
  void Draw(DrawList& list, const Paint& paint, const Mat4& toWorld) override;
};

}  // namespace rq

#pragma once

#include "engine/math/vector.h"

namespace rq {

/// What a clip makes of one target. Offset, rotation and scale come on top of how the target stands at rest.
struct Pose {
  static constexpr int kNoPicture = -1;

  /// This pose moved `share` of the way to `other`. Pictures do not blend: `other`'s is taken at once.
  Pose Toward(const Pose& other, float share) const {
    return {Lerp(offset, other.offset, share), Lerp(rotation, other.rotation, share), Lerp(scale, other.scale, share),
            Lerp(alpha, other.alpha, share), other.picture};
  }

  Vec2 offset{0};
  float rotation = 0;  ///< Degrees, anticlockwise.
  Vec2 scale{1};
  float alpha = 1;
  int picture = kNoPicture;  ///< As numbered by the owner of the clips.
};

}  // namespace rq

#pragma once

#include "engine/assets/codec.h"
#include "engine/gui/axis.h"

namespace rq {

/// A named point, edge or whole of a rectangle, in fractions from its bottom left. In data:
///
///     top_left      top      top_right        stretch_top, stretch_x, stretch_bottom    the full width
///     left          center   right            stretch_left, stretch_y, stretch_right    the full height
///     bottom_left   bottom   bottom_right     stretch                                   both
struct Anchor {
  Vec2 Middle() const { return (min + max) / 2.0F; }

  Vec2 min{0.5F};
  Vec2 max{0.5F};
};

template <>
struct Codec<Anchor> {
  static void Read(const Data& data, Anchor& anchor, const Linker& linker);
  static Data Write(const Anchor& anchor);
};

/// Distances inward from a rectangle's edges. In data: `[left, top, right, bottom]`, or one number for all.
struct Insets {
  /// Left and bottom.
  Vec2 low{0};
  /// Right and top.
  Vec2 high{0};
};

template <>
struct Codec<Insets> {
  static void Read(const Data& data, Insets& insets, const Linker& linker);
  static Data Write(const Insets& insets);
};

}  // namespace rq

#pragma once

#include <optional>

#include "engine/gui/axis.h"

namespace rq {

class RectTransform;

/// Fits rectangles to their content and lets layout groups place their items. Only what was marked is worked out again:
/// before the frame is drawn, or as soon as any rectangle is asked for.
class Layout {
 public:
  /// The size of a rectangle that fits its content and has none.
  static constexpr float kEmptySize = 100;

  static void MarkDirty(RectTransform& rect);
  static void Flush() {
    if (hasWork) FlushQueue();
  }

  /// For layout groups: the size that an item would like.
  static float Measure(const RectTransform& item, Axis axis);
  /// For layout groups: makes an item span `size` from `low` in the group's space, and lays out what is in it.
  static void Place(RectTransform& item, Axis axis, float low, float size);

 private:
  static void FlushQueue();
  static void Rebuild(RectTransform& root);
  static void Resize(RectTransform& rect, Axis axis, std::optional<float> size);

  static inline bool hasWork = false;
};

}  // namespace rq

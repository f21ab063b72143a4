/*
 * Decides which children a group places and supplies the padding and alignment sums that its
 * subclasses build on.
 */
#include "engine/gui/layout_group.h"

#include "engine/gui/layout_element.h"

namespace rq {

RectTransform* LayoutGroup::AsItem(const GameObject& object) {
  // Only the object's own flag counts, so a group measures the same while something above it is
  // hidden.
  if (!object.IsActiveSelf()) return nullptr;
  const auto* element = object.TryComponent<LayoutElement>();
  return element && element->IsEnabled() && element->IsIgnored() ? nullptr : object.TryComponent<RectTransform>();
}

void LayoutGroup::Describe(Fields& fields) {
  fields("padding", padding);
  fields("align", align);
}

std::optional<float> LayoutGroup::PreferredSize(Axis axis) const {
  return ItemsSize(axis) + Along(padding.low + padding.high, axis);
}

float LayoutGroup::Room(Axis axis) const { return Along(GetRectTransform().Size() - padding.low - padding.high, axis); }

float LayoutGroup::AlignedLow(Axis axis, float size) const {
  const float edge = Along(GetRectTransform().LocalRect().min + padding.low, axis);
  // The spare room is split by the anchor: room 300, size 100 and a middle of 0.5 put the low edge
  // 100 past the padding.
  return edge + (Room(axis) - size) * Along(align.Middle(), axis);
}

}  // namespace rq

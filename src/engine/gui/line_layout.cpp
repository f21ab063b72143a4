/*
 * Measures and places items in a line. Across the line each item is aligned by itself; along it, a
 * first pass adds up the fixed sizes and flex shares, and a second one places the items, so both
 * must visit the same items in the same order.
 */
#include "engine/gui/line_layout.h"

#include "engine/gui/layout.h"
#include "engine/gui/layout_element.h"

namespace rq {
namespace {

float FlexOf(const RectTransform& item) {
  const auto* element = item.Object().TryComponent<LayoutElement>();
  return element && element->IsEnabled() ? std::max(element->Flex(), 0.0F) : 0;
}

}  // namespace

void LineLayout::Describe(Fields& fields) {
  LayoutGroup::Describe(fields);
  fields("spacing", spacing);
  fields("fill", fill);
}

float LineLayout::ItemsSize(Axis axis) const {
  float total = 0;
  float gap = 0;
  ForEachItem([&](const RectTransform& item) {
    const float size = Layout::Measure(item, axis);
    // Sizes add up along the line, but across it the thickest item decides.
    total = axis == direction ? total + gap + size : std::max(total, size);
    gap = spacing;
  });
  return total;
}

void LineLayout::Arrange(Axis axis) const {
  if (axis == direction) return ArrangeAlongLine();
  ForEachItem([&](RectTransform& item) {
    const float size = fill ? Room(axis) : Layout::Measure(item, axis);
    Layout::Place(item, axis, AlignedLow(axis, size), size);
  });
}

void LineLayout::ArrangeAlongLine() const {
  // Starting one spacing below zero cancels the gap counted for the first item: 100 and 50 with
  // spacing 10 give 160.
  float fixed = -spacing;
  float totalFlex = 0;
  ForEachItem([&](const RectTransform& item) {
    const float flex = FlexOf(item);
    fixed += spacing + (flex > 0 ? 0 : Layout::Measure(item, direction));
    totalFlex += flex;
  });
  const float spare = totalFlex > 0 ? std::max(Room(direction) - fixed, 0.0F) : 0;
  const float length = fixed + spare;
  const float low = AlignedLow(direction, length);

  float used = 0;
  ForEachItem([&](RectTransform& item) {
    const float flex = FlexOf(item);
    // With 240 spare, flexes of 1 and 2 get 80 and 160. Their own preferred sizes play no part
    // here.
    const float size = flex > 0 ? spare * flex / totalFlex : Layout::Measure(item, direction);
    // A column starts at the high end: in a length of 160, a first item of 100 has its low edge at
    // 60.
    Layout::Place(item, direction, low + (direction == Axis::Horizontal ? used : length - used - size), size);
    used += size + spacing;
  });
}

}  // namespace rq

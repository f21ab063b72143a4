/*
 * Measures a text for layout and draws it, with an optional caret placed where the arranged text
 * ends.
 */
#include "engine/gui/text.h"

namespace rq {
namespace {

/// In ems, from the pen.
constexpr Rect kCaret{{0.04F, -0.12F}, {0.12F, 0.82F}};

}  // namespace

Text::Text() {
  color = TextTheme::Get().color;
  raycastTarget = false;
}

void Text::Describe(Fields& fields) {
  Graphic::Describe(fields);
  DescribeText(fields);
}

std::optional<float> Text::PreferredSize(Axis axis) const {
  // Height depends on where lines wrap, so it is measured at the rectangle's current width.
  return axis == Axis::Horizontal ? Measure(0).x : Measure(GetRectTransform().Width()).y;
}

void Text::Draw(DrawList& list, const Paint& paint, const Mat4&) {
  DrawText(list, paint);
  if (!showsCaret) return;
  const TextLayout& arranged = Arranged();
  const Vec2 pen = TextBox().min + arranged.End();
  // At size 50 the bar spans 2 to 6 units right of the pen.
  list.Fill({pen + kCaret.min * arranged.Size(), pen + kCaret.max * arranged.Size()}, paint);
}

}  // namespace rq

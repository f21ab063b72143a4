#pragma once

#include "engine/gui/layout_group.h"

namespace rq {

/// Lines its items up, each at its own size, `spacing` apart. With `fill` they take the line's whole thickness.
///
///     ColumnLayout: {padding: 40, spacing: 24, align: top, fill: true}
class LineLayout : public LayoutGroup {
 public:
  void Describe(Fields& fields) override;
  void Arrange(Axis axis) const override;

 protected:
  explicit LineLayout(Axis direction) : direction(direction) {}

 private:
  float ItemsSize(Axis axis) const override;
  void ArrangeAlongLine() const;

  Axis direction;
  float spacing = 0;
  bool fill = false;
};

/// From left to right.
class RowLayout final : public LineLayout {
 public:
  RowLayout() : LineLayout(Axis::Horizontal) {}
};

/// From top to bottom.
class ColumnLayout final : public LineLayout {
 public:
  ColumnLayout() : LineLayout(Axis::Vertical) {}
};

}  // namespace rq

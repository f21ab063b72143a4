#pragma once

#include "engine/gui/layout_group.h"

namespace rq {

/// Puts its items in equal cells, row by row from the top left. Without `columns`, a row takes as many as fit.
///
///     GridLayout: {cellSize: [140, 140], spacing: 16, columns: 4, align: top}
class GridLayout final : public LayoutGroup {
 public:
  void Describe(Fields& fields) override;
  void Arrange(Axis axis) const override;

  /// With `Vertical`, the same cells are filled column by column.
  void SetStartAxis(Axis axis);

 private:
  float ItemsSize(Axis axis) const override;
  int ItemCount() const;
  int ColumnCount() const;

  Vec2 cellSize{100};
  Vec2 spacing{0};
  int columns = 0;
  Axis startAxis = Axis::Horizontal;
};

}  // namespace rq

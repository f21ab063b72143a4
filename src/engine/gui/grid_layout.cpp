/*
 * Works out a grid's column count, then its total size, then each item's cell from its index.
 * `ItemsSize` and `Arrange` share `ColumnCount`, so the size reported upwards matches the cells
 * that get filled.
 */
#include "engine/gui/grid_layout.h"

#include "engine/gui/layout.h"

namespace rq {

void GridLayout::Describe(Fields& fields) {
  LayoutGroup::Describe(fields);
  fields("cellSize", cellSize);
  fields("spacing", spacing);
  fields("columns", columns);
}

void GridLayout::Arrange(Axis axis) const {
  const int perRow = ColumnCount();
  const int perColumn = (ItemCount() + perRow - 1) / perRow;
  const float total = ItemsSize(axis);
  const float low = AlignedLow(axis, total);
  const Vec2 step = cellSize + spacing;
  int index = 0;
  ForEachItem([&](RectTransform& item) {
    const bool byRows = startAxis == Axis::Horizontal;
    const auto [line, place] = std::div(index++, byRows ? perRow : perColumn);
    const int row = byRows ? line : place;
    const int column = byRows ? place : line;
    // Offsets grow upwards, so rows count down from the top: two rows of 100 with spacing 10 take
    // 210, which puts row 0 at 110 and row 1 at 0.
    const float offset = axis == Axis::Horizontal ? column * step.x : total - cellSize.y - row * step.y;
    Layout::Place(item, axis, low + offset, Along(cellSize, axis));
  });
}

void GridLayout::SetStartAxis(Axis axis) {
  startAxis = axis;
  MarkLayoutDirty();
}

float GridLayout::ItemsSize(Axis axis) const {
  const int count = ItemCount();
  if (count == 0) return 0;
  const int perRow = ColumnCount();
  const int cells = axis == Axis::Horizontal ? std::min(count, perRow) : (count + perRow - 1) / perRow;
  // There is one gap fewer than cells: three of 100 with spacing 10 take 330 - 10 = 320.
  return cells * Along(cellSize + spacing, axis) - Along(spacing, axis);
}

int GridLayout::ItemCount() const {
  int count = 0;
  ForEachItem([&](const RectTransform&) { ++count; });
  return count;
}

int GridLayout::ColumnCount() const {
  if (columns > 0) return columns;
  const float step = cellSize.x + spacing.x;
  // A width that fits its content cannot also limit the columns, so all items then share one row.
  // This also keeps a zero step out of the division below.
  if (step <= 0 || GetRectTransform().FitsContent(Axis::Horizontal)) return std::max(ItemCount(), 1);
  constexpr float kRounding = 1e-3F;
  // The last cell needs no gap, so one spacing is added to the room: (320 + 10) / 110 gives 3. The
  // small extra keeps a result just under 3 from losing a column.
  return std::max(static_cast<int>((Room(Axis::Horizontal) + spacing.x) / step + kRounding), 1);
}

}  // namespace rq

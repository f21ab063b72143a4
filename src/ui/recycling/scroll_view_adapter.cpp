/*
 * Shows a long grid through a small ring of row objects. `m_Rows` holds them from top to bottom,
 * and slot `s` stands for grid row `firstRow + s`; `Place` and `Refill` both count on that, so the
 * order and `firstRow` must change together. Scrolling turns the ring and refills just the rows
 * that changed ends, while a jump refills them all. After `SetTotalCell`, call
 * `UpdateCellValueAllRow` to bring the cells in line with the new total.
 */
#include "ui/recycling/scroll_view_adapter.h"

#include <algorithm>

#include "base/errors.h"
#include "engine/animation/tweens.h"
#include "engine/gui/scroll_view.h"
#include "engine/scene/instantiate.h"
#include "ui/extensions/scroll_rect_extension.h"
#include "ui/extensions/transform_extension.h"

namespace rq::Norvo::UI {
namespace {

constexpr int kSpareRows = 2;
constexpr float kGlideSeconds = 0.5F;
constexpr Vec2 kTopLeft{0, 1};

// With both anchors and the pivot in one corner, the size delta is the size itself, positions run
// down from the top as negative y, and growth goes downwards.
void PinToTopLeft(RectTransform& rect, Vec2 size) {
  rect.SetAnchors(kTopLeft, kTopLeft);
  rect.SetPivot(kTopLeft);
  rect.SetSizeDelta(size);
}

int RoundedUp(float value) { return static_cast<int>(std::ceil(value)); }

}  // namespace

void ScrollViewAdapter::Padding::Describe(Fields& fields) {
  fields("left", left);
  fields("top", top);
  fields("bottom", bottom);
}

void ScrollViewAdapter::Describe(Fields& fields) {
  fields("m_scrollRect", m_scrollRect);
  fields("cellTemplate", cellTemplate);
  fields("m_columnCount", m_columnCount);
  fields("m_padding", m_padding);
  fields("m_cellSize", m_cellSize);
  fields("m_spacing", m_spacing);
  fields("m_updateCellValueAllRowAsync", m_updateCellValueAllRowAsync);
  fields("m_updateSiblingIndex", m_updateSiblingIndex);
  fields("m_SetCellValue", m_SetCellValue);
}

void ScrollViewAdapter::AfterRead() {
  // `SetTotalCell` divides by the column count and `InitIfNeed` by the row height.
  if (m_columnCount < 1 || RowSize().y <= 0) throw ArgumentError("a row needs a column and a height");
}

void ScrollViewAdapter::InitIfNeed() {
  if (m_inited) return;
  RectTransform& content = m_scrollRect->Content();
  PinToTopLeft(content, content.Size());
  content.SetAnchoredPosition({0, content.AnchoredPosition().y});

  TransformExtension::DestroyAllChild(content.Object());
  // A viewport 450 high with rows of 100 gets 5 + 2 = 7 rows. The spare ones cover the partly
  // visible rows at both ends.
  m_Rows.resize(std::max(RoundedUp(m_scrollRect->GetRectTransform().Height() / RowSize().y), 0) + kSpareRows);
  for (int slot = 0; slot < RowCount(); ++slot) {
    m_Rows[slot] = CreateRow();
    Place(slot);
  }
  m_scrollRect->onValueChanged.Add(this, &ScrollViewAdapter::OnScrolled);
  m_inited = true;
  // The total is still 0 here, so this switches the cells off until a total is set and the rows
  // are refilled.
  Refill(0, RowCount());
}

void ScrollViewAdapter::SetTotalCell(int total) {
  InitIfNeed();
  m_totalCell = total;
  // Rounds up: 13 cells in 6 columns make 12 / 6 + 1 = 3 rows.
  const int gridRows = total > 0 ? (total - 1) / m_columnCount + 1 : 0;
  m_scrollRect->Content().SetSize(Axis::Vertical, RowSize().y * gridRows + m_padding.top + m_padding.bottom);
}

void ScrollViewAdapter::UpdateCellValueAllRow() {
  InitIfNeed();
  if (m_scrollRect->NormalizedPosition(Axis::Vertical) < 0) DOVerticalNormalizedPos();
  Refill(0, RowCount());
}

void ScrollViewAdapter::SetVerticalNormalizedPosition(float position) {
  InitIfNeed();
  m_scrollRect->SetNormalizedPosition(Axis::Vertical, position);
  Recycle();
  Refill(0, RowCount());
}

void ScrollViewAdapter::ScrollVerticalToCell(int cellIndex, float viewportFraction) {
  InitIfNeed();
  const int row = cellIndex / m_columnCount;
  // The row's bottom edge, negative as y falls down the content. Cell 13 of 6 columns is in row 2;
  // with cells 100 high, a top padding of 10 and nothing else, y is -310.
  const float y = -(m_padding.top + RowSize().y * row + m_cellSize.y - m_padding.bottom);
  ScrollRectExtension::ScrollVerticalTo(*m_scrollRect, Vec2(0, y), viewportFraction);
}

void ScrollViewAdapter::DOVerticalNormalizedPos() {
  // Two glides at once would both set the position.
  scrollTween.Kill();
  scrollTween =
      Tweens::Value(this, m_scrollRect->NormalizedPosition(Axis::Vertical), 0, kGlideSeconds,
                    [this](float position) { m_scrollRect->SetNormalizedPosition(Axis::Vertical, position); });
}

Vec2 ScrollViewAdapter::RowSize() const {
  // The width drops the gap after the last column, but the height keeps its gap, as it is the
  // distance from one row to the next.
  return {(m_cellSize.x + m_spacing.x) * m_columnCount - m_spacing.x, m_cellSize.y + m_spacing.y};
}

Ref<RectTransform> ScrollViewAdapter::CreateRow() const {
  const Ref<GameObject> row = GameObject::Create("Row", m_scrollRect->Content().Object());
  const Ref<RectTransform> rect = row->AddComponent<RectTransform>();
  PinToTopLeft(*rect, RowSize());
  for (int column = 0; column < m_columnCount; ++column) {
    const Ref<RectTransform> cell = Instantiate(cellTemplate, row);
    const Vec2 corner(m_padding.left + (m_cellSize.x + m_spacing.x) * column, 0);
    cell->SetAnchors(kTopLeft, kTopLeft);
    cell->SetSizeDelta(m_cellSize);
    // The cell keeps its own pivot, so the corner is shifted to where that lies: a centred pivot
    // in a cell of 100 adds (50, -50).
    cell->SetAnchoredPosition(corner + (cell->Pivot() - kTopLeft) * m_cellSize);
  }
  return rect;
}

int ScrollViewAdapter::RowsBehind() const {
  const Rect view = m_scrollRect->Viewport().LocalRect();
  const Transform& content = m_scrollRect->Content().GetTransform();
  const float height = RowSize().y * content.LocalScale().y;
  if (height <= 0) return 0;
  const float top =
      content.LocalPosition().y + m_Rows.front()->GetTransform().LocalPosition().y * content.LocalScale().y;

  // It moves down once the second row has left at the top, and up once the last but one has left at the bottom.
  const int down = RoundedUp((top - view.max.y) / height) - kSpareRows;
  // Take 7 rows of 100 and a view from 0 down to -450. A first row at 250 gives `down` = 3 - 2 =
  // 1; one at 0 gives `up` = -4 + 7 - 2 = 1, so the ring moves up a row.
  const int up = RoundedUp((view.min.y - top) / height) + RowCount() - kSpareRows;
  return down > 0 ? down : -std::max(up, 0);
}

int ScrollViewAdapter::Recycle() {
  const int behind = RowsBehind();
  if (behind == 0) return 0;
  // A jump may pass more rows than the ring has. `firstRow` takes the whole distance, while a turn
  // by all 7 of 7 rows leaves their order as it is and has each one refilled.
  const int turn = std::clamp(behind, -RowCount(), RowCount());
  firstRow += behind;
  std::ranges::rotate(m_Rows, (turn > 0 ? m_Rows.begin() : m_Rows.end()) + turn);
  for (int slot = 0; slot < RowCount(); ++slot) {
    Place(slot);
    if (m_updateSiblingIndex) m_Rows[slot]->Object().SetSiblingIndex(slot);
  }
  return turn;
}

void ScrollViewAdapter::OnScrolled() {
  const int turn = Recycle();
  // Rows moved to the end sit in the last slots: a turn of 2 in 7 refills slots 5 and 6.
  if (turn > 0) Refill(RowCount() - turn, RowCount());
  if (turn < 0) Refill(0, -turn);
}

void ScrollViewAdapter::Place(int slot) const {
  m_Rows[slot]->SetAnchoredPosition({0, -m_padding.top - RowSize().y * (firstRow + slot)});
}

void ScrollViewAdapter::Refill(int firstSlot, int endSlot) {
  for (int slot = firstSlot; slot < endSlot; ++slot) {
    const GameObject& row = m_Rows[slot]->Object();
    for (int column = 0; column < row.ChildCount(); ++column) {
      const Ref<GameObject> cell = row.Child(column);
      const int index = (firstRow + slot) * m_columnCount + column;
      // Rows above the grid give negative indices, and the last grid row may be partly empty.
      const bool exists = index >= 0 && index < m_totalCell;
      cell->SetActive(exists);
      if (exists) m_SetCellValue.Invoke(cell, index);
    }
  }
}

}  // namespace rq::Norvo::UI

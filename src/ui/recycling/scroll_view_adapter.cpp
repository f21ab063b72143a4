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

void PinToTopLeft(RectTransform& rect, Vec2 size) {
  constexpr Vec2 kTopLeft{0, 1};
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
  fields("scrollRect", scrollRect);
  fields("cellTemplate", cellTemplate);
  fields("columnCount", columnCount);
  fields("padding", padding);
  fields("cellSize", cellSize);
  fields("spacing", spacing);
  fields("updateCellValueAllRowAsync", updateCellValueAllRowAsync);
  fields("updateSiblingIndex", updateSiblingIndex);
  fields("setCellValue", setCellValue);
}

void ScrollViewAdapter::AfterRead() {
  if (columnCount < 1 || RowSize().y <= 0) throw ArgumentError("a row needs a column and a height");
}

void ScrollViewAdapter::InitIfNeed() {
  if (inited) return;
  RectTransform& content = scrollRect->Content();
  PinToTopLeft(content, content.Size());
  content.SetAnchoredPosition({0, content.AnchoredPosition().y});

  TransformExtension::DestroyAllChild(content.Object());
  rows.resize(std::max(RoundedUp(scrollRect->GetRectTransform().Height() / RowSize().y), 0) + kSpareRows);
  for (int slot = 0; slot < RowCount(); ++slot) {
    rows[slot] = CreateRow();
    Place(slot);
  }
  scrollRect->onValueChanged.Add(this, &ScrollViewAdapter::OnScrolled);
  inited = true;
  Refill(0, RowCount());
}

void ScrollViewAdapter::SetTotalCell(int total) {
  InitIfNeed();
  totalCell = total;
  const int gridRows = total > 0 ? (total - 1) / columnCount + 1 : 0;
  scrollRect->Content().SetSize(Axis::Vertical, RowSize().y * gridRows + padding.top + padding.bottom);
}

void ScrollViewAdapter::UpdateCellValueAllRow() {
  InitIfNeed();
  if (scrollRect->NormalizedPosition(Axis::Vertical) < 0) DOVerticalNormalizedPos();
  Refill(0, RowCount());
}

void ScrollViewAdapter::SetVerticalNormalizedPosition(float position) {
  InitIfNeed();
  scrollRect->SetNormalizedPosition(Axis::Vertical, position);
  Recycle();
  Refill(0, RowCount());
}

void ScrollViewAdapter::ScrollVerticalToCell(int cellIndex, float viewportFraction) {
  InitIfNeed();
  const int row = cellIndex / columnCount;
  const float y = -(padding.top + RowSize().y * row + cellSize.y - padding.bottom);
  ScrollRectExtension::ScrollVerticalTo(*scrollRect, Vec2(0, y), viewportFraction);
}

void ScrollViewAdapter::DOVerticalNormalizedPos() {
  scrollTween.Kill();
  scrollTween = Tweens::Value(this, scrollRect->NormalizedPosition(Axis::Vertical), 0, kGlideSeconds,
                              [this](float position) { scrollRect->SetNormalizedPosition(Axis::Vertical, position); });
}

Vec2 ScrollViewAdapter::RowSize() const {
  return {(cellSize.x + spacing.x) * columnCount - spacing.x, cellSize.y + spacing.y};
}

Ref<RectTransform> ScrollViewAdapter::CreateRow() const {
  const Ref<GameObject> row = GameObject::Create("Row", scrollRect->Content().Object());
  const Ref<RectTransform> rect = row->AddComponent<RectTransform>();
  PinToTopLeft(*rect, RowSize());
  for (int column = 0; column < columnCount; ++column) {
    const Ref<RectTransform> cell = Instantiate(cellTemplate, row);
    PinToTopLeft(*cell, cellSize);
    cell->SetAnchoredPosition({padding.left + (cellSize.x + spacing.x) * column, 0});
  }
  return rect;
}

int ScrollViewAdapter::RowsBehind() const {
  const Rect view = scrollRect->Viewport().LocalRect();
  const Transform& content = scrollRect->Content().GetTransform();
  const float height = RowSize().y * content.LocalScale().y;
  if (height <= 0) return 0;
  const float top = content.LocalPosition().y + rows.front()->GetTransform().LocalPosition().y * content.LocalScale().y;

  // It moves down once the second row has left at the top, and up once the last but one has left at the bottom.
  const int down = RoundedUp((top - view.max.y) / height) - kSpareRows;
  const int up = RoundedUp((view.min.y - top) / height) + RowCount() - kSpareRows;
  return down > 0 ? down : -std::max(up, 0);
}

int ScrollViewAdapter::Recycle() {
  const int behind = RowsBehind();
  if (behind == 0) return 0;
  const int turn = std::clamp(behind, -RowCount(), RowCount());
  firstRow += behind;
  std::ranges::rotate(rows, (turn > 0 ? rows.begin() : rows.end()) + turn);
  for (int slot = 0; slot < RowCount(); ++slot) {
    Place(slot);
    if (updateSiblingIndex) rows[slot]->Object().SetSiblingIndex(slot);
  }
  return turn;
}

void ScrollViewAdapter::OnScrolled() {
  const int turn = Recycle();
  if (turn > 0) Refill(RowCount() - turn, RowCount());
  if (turn < 0) Refill(0, -turn);
}

void ScrollViewAdapter::Place(int slot) const {
  rows[slot]->SetAnchoredPosition({0, -padding.top - RowSize().y * (firstRow + slot)});
}

void ScrollViewAdapter::Refill(int firstSlot, int endSlot) {
  for (int slot = firstSlot; slot < endSlot; ++slot) {
    const GameObject& row = rows[slot]->Object();
    for (int column = 0; column < row.ChildCount(); ++column) {
      const Ref<GameObject> cell = row.Child(column);
      const int index = (firstRow + slot) * columnCount + column;
      const bool exists = index >= 0 && index < totalCell;
      cell->SetActive(exists);
      if (exists) setCellValue.Invoke(cell, index);
    }
  }
}

}  // namespace rq::Norvo::UI

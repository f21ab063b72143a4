#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace rq {
class RectTransform;
class ScrollView;
}  // namespace rq

namespace rq::Norvo::UI {

/// Shows any number of cells as a grid in a vertical scroll view, with only the rows that cover it and two more. A row
/// that scrolls out at one end comes back at the other and is filled again.
class ScrollViewAdapter final : public Component {
 public:
  /// Gets a copy of `cellTemplate` and the index of the cell that it now shows.
  using SetCellValueEvent = Event<Ref<GameObject>, int>;

  struct Padding {
    void Describe(Fields& fields);

    float left = 0;
    float top = 0;
    float bottom = 0;
  };

  void Describe(Fields& fields) override;
  void AfterRead() override;

  /// Replaces the content's children with the rows, once. The operations below do it themselves.
  void InitIfNeed();
  Ref<ScrollView> ScrollRectAttached() const { return m_scrollRect; }

  /// Resizes the content. It does not refill the cells.
  void SetTotalCell(int total);
  /// Refills every row, and glides back to the bottom when the view lies past it.
  void UpdateCellValueAllRow();

  /// Jumps there, 1 being the top, and refills every row.
  void SetVerticalNormalizedPosition(float position);
  /// Jumps so that the bottom of the cell's row is at that fraction of the viewport's height.
  void ScrollVerticalToCell(int cellIndex, float viewportFraction);
  /// Glides to the bottom.
  void DOVerticalNormalizedPos();

  SetCellValueEvent m_SetCellValue;

 private:
  void Start() override { InitIfNeed(); }

  Vec2 RowSize() const;
  int RowCount() const { return static_cast<int>(m_Rows.size()); }
  Ref<RectTransform> CreateRow() const;
  /// By how many rows the ring has to move down the content to cover the viewport.
  int RowsBehind() const;
  /// Turns the ring to cover the viewport. Answers by how many rows, at most all of them.
  int Recycle();
  void OnScrolled();
  /// These take a place in `m_Rows`.
  void Place(int slot) const;
  void Refill(int firstSlot, int endSlot);

  Ref<ScrollView> m_scrollRect;
  Ref<RectTransform> cellTemplate;
  int m_columnCount = 6;
  Padding m_padding;
  Vec2 m_cellSize{100};
  Vec2 m_spacing{0};
  bool m_updateCellValueAllRowAsync = false;  // Reserved.
  bool m_updateSiblingIndex = false;

  std::vector<Ref<RectTransform>> m_Rows;  // From the top.
  int firstRow = 0;                        // Which row of the grid the first of them shows; it may be above the grid.
  int m_totalCell = 0;
  bool m_inited = false;
  Tween scrollTween;
};

}  // namespace rq::Norvo::UI

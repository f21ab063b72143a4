#pragma once

#include "engine/gui/anchor.h"
#include "engine/gui/canvas_element.h"

namespace rq {

/// Places its active children, whatever their anchors and positions. Leave a size out of its `RectTransform` and it
/// fits them. Fields: `padding` (`Insets`) and `align` (an `Anchor`), where the items go when they leave room.
class LayoutGroup : public CanvasElement {
 public:
  /// The object's rectangle, if a group above it would place it.
  static RectTransform* AsItem(const GameObject& object);

  void Describe(Fields& fields) override;
  std::optional<float> PreferredSize(Axis axis) const final;

  /// Places the items on one axis, the horizontal first.
  virtual void Arrange(Axis axis) const = 0;

 protected:
  /// What the items take together, without the padding.
  virtual float ItemsSize(Axis axis) const = 0;

  template <class Visit>
  void ForEachItem(Visit visit) const {
    for (const auto& child : Object().Children()) {
      if (RectTransform* item = AsItem(*child)) visit(*item);
    }
  }

  /// The size inside the padding.
  float Room(Axis axis) const;
  /// The low edge of something of that size, aligned inside the padding.
  float AlignedLow(Axis axis, float size) const;

 private:
  void OnChildrenChanged() override { MarkLayoutDirty(); }

  Insets padding;
  Anchor align;
};

}  // namespace rq

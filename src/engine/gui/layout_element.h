#pragma once

#include "engine/gui/canvas_element.h"

namespace rq {

/// Says how the layout group above treats its object. Fields: `ignore` leaves it to its own anchors; in a row or a
/// column, `flex` gives it that share of the room which the other items leave.
class LayoutElement final : public CanvasElement {
 public:
  void Describe(Fields& fields) override;

  bool IsIgnored() const { return ignore; }
  float Flex() const { return flex; }

 private:
  void OnEnable() override { MarkGroupDirty(); }
  void OnDisable() override { MarkGroupDirty(); }
  void MarkGroupDirty() const;

  bool ignore = false;
  float flex = 0;
};

}  // namespace rq

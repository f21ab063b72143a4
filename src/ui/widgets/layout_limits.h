/*
 * Limits a proposed size along one axis. The base picks the switch and the limit for that axis,
 * and returns the size unchanged if the switch is off; subclasses supply the comparison.
 */
#pragma once

#include "engine/gui/canvas_element.h"

namespace rq::Norvo::UI {

/// Bounds the width or the height of its rectangle from one side.
class LayoutElementLimit : public CanvasElement {
 public:
  float ConstrainSize(Axis axis, float size) const final {
    const bool isWidth = axis == Axis::Horizontal;
    return (isWidth ? useWidth : useHeight) ? Bounded(size, isWidth ? width : height) : size;
  }

 protected:
  bool useWidth = false;
  float width = 500;
  bool useHeight = false;
  float height = 100;

 private:
  // Called only for an axis whose switch is on. With a limit of 500, the minimum turns 300 into
  // 500 and keeps 700, while the maximum keeps 300 and turns 700 into 500.
  virtual float Bounded(float size, float limit) const = 0;
};

/// From below.
class LayoutElementMinSize final : public LayoutElementLimit {
 public:
  void Describe(Fields& fields) override {
    fields("useMinWidth", useWidth);
    fields("minWidth", width);
    fields("useMinHeight", useHeight);
    fields("minHeight", height);
  }

 private:
  float Bounded(float size, float limit) const override { return std::max(size, limit); }
};

/// From above.
class LayoutElementMaxSize final : public LayoutElementLimit {
 public:
  void Describe(Fields& fields) override {
    fields("useMaxWidth", useWidth);
    fields("maxWidth", width);
    fields("useMaxHeight", useHeight);
    fields("maxHeight", height);
  }

 private:
  float Bounded(float size, float limit) const override { return std::min(size, limit); }
};

}  // namespace rq::Norvo::UI

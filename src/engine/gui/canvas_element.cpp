/*
 * Looks up an element's rectangle once and keeps it, so layout marks do nothing until that lookup
 * has happened.
 */
#include "engine/gui/canvas_element.h"

#include "engine/gui/layout.h"

namespace rq {

RectTransform& CanvasElement::GetRectTransform() const {
  if (!rectTransform) rectTransform = RectTransform::Of(Object());
  return *rectTransform;
}

void CanvasElement::MarkLayoutDirty() const {
  if (rectTransform) Layout::MarkDirty(*rectTransform);
}

}  // namespace rq

/*
 * Marks the layout for an element that tells the group above how to treat its object.
 */
#include "engine/gui/layout_element.h"

#include "engine/gui/layout.h"

namespace rq {

void LayoutElement::Describe(Fields& fields) {
  fields("ignore", ignore);
  fields("flex", flex);
}

void LayoutElement::MarkGroupDirty() const {
  MarkLayoutDirty();
  // An ignored object is its own layout root, so marking it would not reach the group, which has
  // to close or open the gap.
  const Ref<GameObject> parent = Object().Parent();
  if (auto* group = parent ? parent->TryComponent<RectTransform>() : nullptr) Layout::MarkDirty(*group);
}

}  // namespace rq

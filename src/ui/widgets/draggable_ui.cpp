/*
 * Moves an element with the pointer between press and release. The press stores the local position
 * and raises the start event; release or disabling restores it.
 */
#include "ui/widgets/draggable_ui.h"

#include <algorithm>

#include "engine/gui/pointer_query.h"
#include "engine/gui/rect_transform.h"

namespace rq::UI {

void DraggableUI::Describe(Fields& fields) {
  fields("onStartDrag", onStartDrag);
  fields("onEndDrag", onEndDrag);
}

void DraggableUI::OnPointerDown(const PointerEvent& event) {
  // The nearest draggable above the hit must be this one, so pressing a draggable nested inside
  // does not start the outer one.
  const auto isMine = [this](Ref<GameObject> hit) { return hit->GetComponentInParent<DraggableUI>().Get() == this; };
  if (isDragging || std::ranges::none_of(UiObjectsAt(event.position), isMine)) return;
  isDragging = true;
  localOriginalPos = GetTransform().LocalPosition();
  onStartDrag.Invoke();
}

void DraggableUI::OnDrag(const PointerEvent& event) {
  if (!isDragging) return;
  GetTransform().SetLocalPosition(Vec3(RectTransform::Of(*Object().Parent()).ScreenToLocal(event.position), 0));
}

void DraggableUI::Drop() {
  // Clearing the flag here makes a release followed by a disable raise the end event once.
  if (!std::exchange(isDragging, false)) return;
  GetTransform().SetLocalPosition(localOriginalPos);
  onEndDrag.Invoke();
}

}  // namespace rq::UI

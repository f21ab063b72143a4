/*
 * Follows one pointer from frame to frame and calls the handlers of the objects it meets.
 * `Dispatch` finds the target, updates the hovered objects, then handles a press or a movement,
 * and a release last. Press and drag may belong to different objects: `Press` picks both, `Drag`
 * may cancel the press, and `Release` ends whatever is left.
 */
#include "engine/gui/pointer_dispatcher.h"

#include <algorithm>
#include <utility>

#include "engine/gui/pointer_query.h"
#include "engine/gui/selectable.h"
#include "engine/host/screen.h"
#include "engine/input/input.h"

namespace rq {
namespace {

/// How far a tap may wander, as a share of the screen's shorter side.
constexpr float kDragThreshold = 0.015F;

template <class Handler>
Handler* AsListening(Component& component) {
  return component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
}

template <class Handler>
Handler* FirstHandler(const GameObject& object) {
  for (const auto& component : object.Components()) {
    if (auto* handler = AsListening<Handler>(*component)) return handler;
  }
  return nullptr;
}

template <class Handler>
Ref<GameObject> NearestWith(Ref<GameObject> object) {
  while (object && !FirstHandler<Handler>(*object)) object = object->Parent();
  return object;
}

/// Calls the hook on each handler that was listening when the event came, even if an earlier one hides the object.
template <class Handler>
void Send(Ref<GameObject> object, void (Handler::*hook)(const PointerEvent&), const PointerEvent& event) {
  if (!object || !object->IsActive()) return;
  // A hook may destroy the object or change its components, so both the reference and the count
  // are checked again on each turn.
  for (size_t i = 0; object && i < object->Components().size(); ++i) {
    Component& component = *object->Components()[i];
    auto* handler = dynamic_cast<Handler*>(&component);
    if (handler && component.IsEnabled()) Log::Guard([&] { (handler->*hook)(event); });
  }
}

}  // namespace

void PointerDispatcher::Dispatch() {
  // Compared before the stored position is overwritten on the next line.
  const bool moved = event.position != Input::PointerPosition();
  event.position = Input::PointerPosition();
  event.target = UiObjectAt(event.position);

  Hover();
  // The frame of a press never drags, but a press and a release in one frame are both handled, in
  // that order.
  if (Input::PointerDown()) {
    Press();
  } else if (moved) {
    Drag();
  }
  if (Input::PointerUp()) Release();
}

// Works on local values only, so a hover, press or drag that a dispatcher has under way is not
// disturbed. Unlike `Press`, it does not set the focus itself.
void PointerDispatcher::Tap(GameObject& object) {
  const Ref<GameObject> pressed = NearestWith<PressHandler>(object);
  PointerEvent tap{.target = object};
  tap.position = tap.pressPosition = ScreenPointOf(object);
  Send(pressed, &PressHandler::OnPointerDown, tap);
  Send(pressed, &PressHandler::OnPointerUp, tap);
  Send(pressed, &PressHandler::OnPointerClick, tap);
}

void PointerDispatcher::Hover() {
  // Between two buttons on one panel, the first hears an exit and the second an enter, while the
  // panel stays in the list and hears nothing. Destroyed objects are dropped without a call.
  std::erase_if(hovered, [&](Ref<GameObject> object) {
    if (object && event.target && event.target->IsWithin(*object)) return false;
    Send(object, &HoverHandler::OnPointerExit, event);
    return true;
  });
  // The enter hook may destroy the object, hence the second check before asking for its parent.
  for (Ref<GameObject> object = event.target; object; object = object ? object->Parent() : nullptr) {
    if (std::ranges::find(hovered, object) != hovered.end()) continue;
    hovered.push_back(object);
    Send(object, &HoverHandler::OnPointerEnter, event);
  }
}

void PointerDispatcher::Press() {
  event.pressPosition = event.position;
  // On a button inside a scrolling area, the button can take the press while the area takes the
  // drag.
  pressed = NearestWith<PressHandler>(event.target);
  dragged = NearestWith<DragHandler>(event.target);
  dragBegun = false;

  // A press that finds no handler passes null, so the focus does not stay on the earlier object.
  Selectable::SetFocused(pressed ? pressed->GetComponent<Selectable>() : nullptr);
  Send(pressed, &PressHandler::OnPointerDown, event);
  Send(dragged, &DragHandler::OnDragPress, event);
}

void PointerDispatcher::Drag() {
  const DragHandler* handler = dragged ? FirstHandler<DragHandler>(*dragged) : nullptr;
  if (!handler) return;
  if (!dragBegun) {
    const float threshold = kDragThreshold * std::min(Screen::Size().x, Screen::Size().y);
    // On a 720 x 1280 screen the threshold is 0.015 * 720 = 10.8 pixels. A handler that does not
    // wait begins at the first movement.
    if (handler->WaitsForDragThreshold() && glm::distance(event.position, event.pressPosition) < threshold) return;
    dragBegun = true;
    // Once another object takes the drag, the pressed one hears its release early and is
    // forgotten, so no click follows. An object that is both keeps its press.
    if (pressed != dragged) Send(std::exchange(pressed, nullptr), &PressHandler::OnPointerUp, event);
    Send(dragged, &DragHandler::OnBeginDrag, event);
  }
  Send(dragged, &DragHandler::OnDrag, event);
}

void PointerDispatcher::Release() {
  const Ref<GameObject> released = std::exchange(pressed, nullptr);
  const Ref<GameObject> dropped = std::exchange(dragged, nullptr);
  // Settled before the release is sent, since that hook may change what is under the pointer's
  // target. After a cancelled press `released` is null, and `Send` ignores null even if the
  // comparison holds.
  const bool clicked = released == NearestWith<PressHandler>(event.target);
  Send(released, &PressHandler::OnPointerUp, event);
  if (clicked) Send(released, &PressHandler::OnPointerClick, event);
  // A press that never became a drag gets no end, so begin and end stay paired.
  if (dragBegun) Send(dropped, &DragHandler::OnEndDrag, event);
}

}  // namespace rq

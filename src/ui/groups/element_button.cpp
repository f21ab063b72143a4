/*
 * Turns pointer events and state changes into the look of one button, and hands its clicks to the
 * nearest group above. The group writes `m_state` and then calls `RefreshLook`, which picks the
 * look that `ShowLook` applies.
 */
#include "ui/groups/element_button.h"

#include "engine/gui/graphic.h"
#include "ui/groups/group_button.h"

namespace rq::Norvo::GroupButtonSystem {

void ElementButton::OnPointerDown(const PointerEvent& event) {
  Button::OnPointerDown(event);
  if (IsInteractable()) ShowLook(State::Pressed);
}

void ElementButton::OnPointerUp(const PointerEvent& event) {
  Button::OnPointerUp(event);
  if (IsInteractable()) RefreshLook();
}

void ElementButton::OnPointerExit(const PointerEvent& event) {
  Button::OnPointerExit(event);
  if (IsInteractable()) RefreshLook();
}

void ElementButton::OnPointerClick(const PointerEvent& event) {
  Button::OnPointerClick(event);
  // Checked after the base handler, which may have destroyed or disabled the button.
  if (IsDestroyed() || !IsInteractable()) return;
  const Ref<GroupButton> group = Object().GetComponentInParent<GroupButton>();
  if (group && group->IsInReach(*this)) group->Select(this);
}

void ElementButton::OnEnable() {
  Button::OnEnable();
  RefreshLook();
}

void ElementButton::OnStateChanged(State pointerState) {
  // Redraws when interactability flips, not for a mere hover, which would otherwise replace the
  // pressed look.
  if (IsInteractable() != m_interactableOld) RefreshLook();
  m_interactableOld = pointerState != State::Disabled;
}

void ElementButton::RefreshLook() {
  if (!IsInteractable()) {
    ShowLook(State::Disabled);
  } else if (m_state == ELState::Select) {
    Log::Info("WTF");
  } else {
    ShowLook(IsSelected() ? State::Selected : State::Normal);
  }
}

void ElementButton::ShowLook(State look) {
  // A color tint is written straight to the graphic; without a graphic nothing is shown.
  if (transition != Transition::ColorTint) {
    Show(look);
  } else if (const Ref<Graphic> image = TargetGraphic()) {
    image->color = colors[look];
  }
}

}  // namespace rq::Norvo::GroupButtonSystem

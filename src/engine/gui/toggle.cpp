/*
 * Flips a stored state on a click while interactable, and keeps the checkmark object's activity in
 * step with it.
 */
#include "engine/gui/toggle.h"

namespace rq {

void Toggle::Describe(Fields& fields) {
  Selectable::Describe(fields);
  fields("isOn", isOn);
  fields("checkmark", checkmark);
  fields("onValueChanged", onValueChanged);
}

void Toggle::SetOn(bool value) {
  // Setting the current state again returns here, so listeners hear real changes only.
  if (std::exchange(isOn, value) == value) return;
  ShowCheckmark();
  onValueChanged.Invoke(value);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) SetOn(!isOn);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  ShowCheckmark();
}

void Toggle::ShowCheckmark() const {
  if (checkmark) checkmark->SetActive(isOn);
}

}  // namespace rq

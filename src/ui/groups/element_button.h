#pragma once

#include "engine/gui/button.h"

namespace rq::Norvo::GroupButtonSystem {

/// A button that the nearest `GroupButton` above it selects when it is clicked. Its transition shows whether it is
/// selected, pressed or disabled, and nothing for a pointer that only hovers.
class ElementButton final : public Button {
 public:
  /// `Select` lasts while the group's `m_OnSelect` runs.
  enum class ELState { Select = 0, Selected = 1, UnSelected = 3 };

  ELState GetState() const { return m_state; }
  bool IsSelected() const { return m_state == ELState::Selected; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

  /// A listener of `m_OnSelect` sets it to refuse the selection.
  bool isCancelEventSelect = false;

 private:
  friend class GroupButton;

  void OnEnable() override;
  void OnStateChanged(State pointerState) override;

  void RefreshLook();
  void ShowLook(State look);

  ELState m_state = ELState::UnSelected;
  bool m_interactableOld = true;
};

}  // namespace rq::Norvo::GroupButtonSystem

#pragma once

#include "engine/gui/selectable.h"

namespace rq {

/// Raises `onClick` when it is pressed and released while interactable.
///
///     Button: {onClick: [{target: Popup, call: Window.Close}]}
class Button : public Selectable {
 public:
  void Describe(Fields& fields) override {
    Selectable::Describe(fields);
    fields("onClick", onClick);
  }

  void OnPointerClick(const PointerEvent&) override {
    if (IsInteractable()) onClick.Invoke();
  }

  Event<> onClick;
};

}  // namespace rq

#pragma once

#include "engine/gui/selectable.h"

namespace rq {

/// A switch that each click turns over. Fields: `isOn`; `checkmark`, an object that is active while it is on.
class Toggle final : public Selectable {
 public:
  void Describe(Fields& fields) override;

  bool IsOn() const { return isOn; }
  void SetOn(bool value);

  void OnPointerClick(const PointerEvent& event) override;

  /// Raised by every change, from the pointer or from code.
  Event<bool> onValueChanged;

 private:
  void OnEnable() override;
  void ShowCheckmark() const;

  bool isOn = false;
  Ref<GameObject> checkmark;
};

}  // namespace rq

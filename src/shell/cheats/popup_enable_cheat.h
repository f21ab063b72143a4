#pragma once

#include "ui/windows/window.h"

namespace rq {
class Button;
class TextInput;
}  // namespace rq

namespace rq::CheatSystem {

/// Asks for the access code, the setting "developer.accessCode", and once it is given leads to the panel.
class PopupEnableCheat final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void OnEnable() override;
  void ButtonEnable_OnClick();
  void ButtonOpenPopupCheat_OnClick();

  Ref<Norvo::WindowSystem::Window> window;
  Ref<TextInput> ipfPassword;
  Ref<Button> buttonEnable;
  Ref<Button> buttonOpenPopupCheat;
};

}  // namespace rq::CheatSystem

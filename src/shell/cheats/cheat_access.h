#pragma once

#include "ui/windows/window.h"

namespace rq {
class Button;
class TextInput;
}  // namespace rq

namespace rq::CheatSystem {

/// The hidden way in: five quick taps open the window that asks for the access code.
class ButtonOpenEnableCheat final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void Update() override;
  void OnTap();

  Ref<Button> buttonEnableCheat;
  int clickedButtonEnableCheat = 0;
  double lastTimeClick = 0;
};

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

/// Marks the panel's window, whose buttons look after themselves.
class PopupCheatManager final : public Component {};

}  // namespace rq::CheatSystem

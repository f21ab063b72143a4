#pragma once

#include "engine/scene/component.h"

namespace rq {
class Button;
}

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

}  // namespace rq::CheatSystem

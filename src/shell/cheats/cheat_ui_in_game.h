#pragma once

#include "shell/cheats/button_cheat_base.h"

namespace rq::CheatSystem {

/// A few of the panel's buttons laid over a scene. Its content can be switched off, or made invisible while it goes on
/// taking taps, for screenshots.
class CheatUiInGame final : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Shows the state that `CheatDI` holds.
  void Refresh() const;

 private:
  void Awake() override;
  void Start() override { Refresh(); }
  /// Clears that one of the content's two switches if the content shows, and otherwise sets both.
  void Toggle(bool& contentSwitch) const;

  Ref<GameObject> root;
  Ref<GameObject> cheatContent;
  Ref<Button> buttonOnOff;
  Ref<Button> buttonShowHide;
};

/// Switches the overlay of every scene on and off. It does nothing in a scene without one.
class ButtonCheat_EnableDisableCheatUiInGame final : public LabelledButtonCheat {
  std::string Label() const override;
  void Button_OnClick() override;
};

}  // namespace rq::CheatSystem

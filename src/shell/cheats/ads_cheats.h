#pragma once

#include "shell/cheats/button_cheat_base.h"

namespace rq::CheatSystem {

/// Switches the fake network on and off.
class ButtonCheat_ChangeAdsFakeActiveMode final : public LabelledButtonCheat {
  std::string Label() const override;
  void Button_OnClick() override;
};

/// Switches between the fake network's views and its silent shows.
class ButtonCheat_ChangeAdsFakeShowMode final : public LabelledButtonCheat {
  std::string Label() const override;
  void Button_OnClick() override;
};

/// These two ask for an advertisement and log how it ended.
class ButtonCheat_ShowInter final : public ButtonCheatBase {
  void Button_OnClick() override;
};

class ButtonCheat_ShowRewarded final : public ButtonCheatBase {
  void Button_OnClick() override;
};

/// These two take the views of every network off the screen.
class ButtonCheat_HideAllBanner final : public ButtonCheatBase {
  void Button_OnClick() override;
};

class ButtonCheat_HideAllMRec final : public ButtonCheatBase {
  void Button_OnClick() override;
};

/// Opens the mediation SDK's debugger.
class ButtonShowAppLovinMediation final : public ButtonCheatBase {
  void Button_OnClick() override;
};

}  // namespace rq::CheatSystem

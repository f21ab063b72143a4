#pragma once

#include <string>
#include <vector>

#include "shell/cheats/button_cheat_base.h"

namespace rq::Rovat {
struct ModeProfile;
}  // namespace rq::Rovat

namespace rq::CheatSystem {

/// Fades a Rovat mode's HUD out and in again. It does nothing in a scene without that mode.
class ButtonCheat_ShowHideGameUI : public LabelledButtonCheat {
 protected:
  /// The paths start at the HUD's safe area.
  ButtonCheat_ShowHideGameUI(const Rovat::ModeProfile& profile, std::vector<std::string> fadedPaths);

 private:
  std::string Label() const override;
  void Button_OnClick() override;

  const Rovat::ModeProfile& profile;
  std::vector<std::string> fadedPaths;
};

struct ButtonCheat_ShowHideGameUI_RovatCrazyMode final : ButtonCheat_ShowHideGameUI {
  ButtonCheat_ShowHideGameUI_RovatCrazyMode();
};

struct ButtonCheat_ShowHideGameUI_RovatFeedingMode final : ButtonCheat_ShowHideGameUI {
  ButtonCheat_ShowHideGameUI_RovatFeedingMode();
};

struct ButtonCheat_ShowHideGameUI_RovatJigsawMode final : ButtonCheat_ShowHideGameUI {
  ButtonCheat_ShowHideGameUI_RovatJigsawMode();
};

}  // namespace rq::CheatSystem

/*
 * Hides parts of a Rovat mode's HUD by alpha, leaving the objects active. Each subclass only
 * supplies a mode's profile and the paths to fade; the shared click handler does the rest. The
 * hidden state is one switch in `CheatDI`, common to the three buttons.
 */
#include "shell/cheats/hud_cheats.h"

#include "engine/scene/scenes.h"
#include "games/rovat/common/mode_base.h"
#include "shell/cheats/cheat_di.h"
#include "shell/cheats/cheat_utility.h"

namespace rq::CheatSystem {

// The profile is kept by reference and must outlive the button; the paths are moved in.
ButtonCheat_ShowHideGameUI::ButtonCheat_ShowHideGameUI(const Rovat::ModeProfile& profile,
                                                       std::vector<std::string> fadedPaths)
    : profile(profile), fadedPaths(std::move(fadedPaths)) {}

std::string ButtonCheat_ShowHideGameUI::Label() const {
  return CheatUtility::GetNullableBoolValue(CheatDI::hideGameUI) ? "Show Game UI" : "Hide Game UI";
}

void ButtonCheat_ShowHideGameUI::Button_OnClick() {
  const auto mode = Scenes::Find<Rovat::ModeBase>();
  // Profiles are compared by address, so the mode must return the very object the button was built
  // with; an equal copy would not match.
  if (!mode || &mode->Profile() != &profile) return;

  // An unset switch counts as shown, so the first click hides (alpha 0) and the second shows again
  // (alpha 1).
  const bool hide = CheatUtility::ReverseNullableBoolValue(CheatDI::hideGameUI);
  CheatDI::hideGameUI = hide;
  const auto safeArea = mode->Object().Find("UI/Safe Area");
  // Each path must exist under the safe area, since the found object is used without a check.
  for (const std::string& path : fadedPaths) CheatUtility::SetFadeUI(*safeArea->Find(path), hide ? 0 : 1);
}

ButtonCheat_ShowHideGameUI_RovatCrazyMode::ButtonCheat_ShowHideGameUI_RovatCrazyMode()
    : ButtonCheat_ShowHideGameUI(
          Rovat::crazyProfile, {"Always UI/Button Back", "Always UI/Text Level", "Always UI/Coin Displayer",
                                "Playing UI/Button Add Playing Time By Ads", "Playing UI/Button Add Bullet By Ads"}) {}

ButtonCheat_ShowHideGameUI_RovatFeedingMode::ButtonCheat_ShowHideGameUI_RovatFeedingMode()
    : ButtonCheat_ShowHideGameUI(Rovat::feedingProfile,
                                 {"Button Back", "Text Level", "Coin Displayer", "Button Shop"}) {}

ButtonCheat_ShowHideGameUI_RovatJigsawMode::ButtonCheat_ShowHideGameUI_RovatJigsawMode()
    : ButtonCheat_ShowHideGameUI(Rovat::jigsawProfile,
                                 {"Always UI/Button Back", "Always UI/Text Level", "Always UI/Coin Displayer"}) {}

}  // namespace rq::CheatSystem

/*
 * Shows and changes the overlay's three switches, which are static in `CheatDI` and so carry over
 * from scene to scene. Clicks change the switches first and then call `Refresh`, which alone
 * applies them to the objects; it also runs at `Start`, so a new scene's overlay takes up the
 * earlier state.
 */
#include "shell/cheats/cheat_ui_in_game.h"

#include "engine/gui/button.h"
#include "engine/scene/scenes.h"
#include "shell/cheats/cheat_di.h"
#include "shell/cheats/cheat_utility.h"

namespace rq::CheatSystem {
namespace {

bool ContentShows() { return CheatDI::cheatUiInGame_Content_IsOn && CheatDI::cheatUiInGame_Content_IsVisible; }

// Inactive objects are included, or an overlay that is switched off could not be found to switch
// it on again.
Ref<CheatUiInGame> Overlay() { return Scenes::Find<CheatUiInGame>(Include::Inactive); }

}  // namespace

void CheatUiInGame::Describe(Fields& fields) {
  fields("root", root);
  fields("cheatContent", cheatContent);
  fields("buttonOnOff", buttonOnOff);
  fields("buttonShowHide", buttonShowHide);
}

void CheatUiInGame::Awake() {
  buttonOnOff->onClick.Add(this, [this] { Toggle(CheatDI::cheatUiInGame_Content_IsOn); });
  buttonShowHide->onClick.Add(this, [this] { Toggle(CheatDI::cheatUiInGame_Content_IsVisible); });
}

void CheatUiInGame::Refresh() const {
  root->SetActive(CheatDI::cheatUiInGame_IsOn);
  cheatContent->SetActive(CheatDI::cheatUiInGame_Content_IsOn);
  CheatUtility::SetFadeUI(*root, ContentShows() ? 1 : 0);
}

void CheatUiInGame::Toggle(bool& contentSwitch) const {
  // With both switches on, the show/hide button clears only visibility: the content stays active
  // at alpha 0. The next click on either button finds the content not showing and sets both.
  if (ContentShows()) {
    contentSwitch = false;
  } else {
    CheatDI::cheatUiInGame_Content_IsOn = CheatDI::cheatUiInGame_Content_IsVisible = true;
  }
  Refresh();
}

std::string ButtonCheat_EnableDisableCheatUiInGame::Label() const {
  if (!Overlay()) return "Cheat UI InGame instance not exist...";
  return CheatDI::cheatUiInGame_IsOn ? "Disable Cheat UI InGame" : "Enable Cheat UI InGame";
}

void ButtonCheat_EnableDisableCheatUiInGame::Button_OnClick() {
  const auto overlay = Overlay();
  // Without an overlay the switch keeps its value, too.
  if (!overlay) return;
  CheatDI::cheatUiInGame_IsOn = !CheatDI::cheatUiInGame_IsOn;
  overlay->Refresh();
}

}  // namespace rq::CheatSystem

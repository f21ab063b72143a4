/*
 * Opens the hub's popups from its two buttons and shows one background. A flag shared with
 * HubReturn can open the character choice at once.
 */
#include "shell/hub/main_menu_manager.h"

#include "base/random.h"
#include "engine/gui/button.h"
#include "shell/hub/popup_select_player.h"
#include "shell/hub/popup_setting.h"

namespace rq::UI {

void MainMenuManager::ButtonPlay_OnClick() { PopupSelectPlayer::Get()->Window()->Open(); }

void MainMenuManager::ButtonSetting_OnClick() { PopupSetting::Get()->Window()->Open(); }

void MainMenuManager::Describe(Fields& fields) {
  fields("buttonSetting", buttonSetting);
  fields("buttonPlay", buttonPlay);
  fields("animBG", animBG);
}

void MainMenuManager::Awake() {
  buttonSetting->onClick.Add(ButtonSetting_OnClick);
  buttonPlay->onClick.Add(ButtonPlay_OnClick);
  // std::exchange reads and clears the flag in one step, so a later creation of the hub does not
  // open the popup again.
  if (std::exchange(OpenPopupSelectPlayer, false)) ButtonPlay_OnClick();
}

void MainMenuManager::Start() { animBG.at(Random::Range(0, static_cast<int>(animBG.size())))->SetActive(true); }

}  // namespace rq::UI

/*
 * Registers the shell's component types by name, then runs the installers of the cheats, the save
 * watch and the page holdings.
 */
#include "shell/install.h"

#include "engine/assets/types.h"
#include "shell/boot/boot_game.h"
#include "shell/cheats/install.h"
#include "shell/hub/haptic_setting_toggle.h"
#include "shell/hub/main_menu_manager.h"
#include "shell/hub/popup_select_mini_game.h"
#include "shell/hub/popup_select_player.h"
#include "shell/hub/popup_setting.h"
#include "shell/saves/page_holdings.h"
#include "shell/saves/save_watch.h"

namespace rq {

void InstallShell() {
  // The names are spelled out and not taken from the classes, so renaming a class leaves its
  // registered name as it was until the string is edited too.
  Types::Register<BootGame>("BootGame");
  Types::Register<UI::HapticSettingToggle>("HapticSettingToggle");
  Types::Register<UI::MainMenuManager>("MainMenuManager");
  Types::Register<UI::PopupSelectPlayer>("PopupSelectPlayer");
  Types::Register<UI::PopupSelectQuendlesMiniGame>("PopupSelectQuendlesMiniGame");
  Types::Register<UI::PopupSelectRovatMiniGame>("PopupSelectRovatMiniGame");
  Types::Register<UI::PopupSetting>("PopupSetting");
  InstallCheats();
  InstallSaveWatch();
  InstallPageHoldings();
}

}  // namespace rq

/*
 * Registers the panel's concrete components with `Types`, each under a string equal to its class
 * name. The strings are separate from the code's identifiers, so the compiler does not notice when
 * a renamed class and its string drift apart.
 */
#include "shell/cheats/install.h"

#include "engine/assets/types.h"
#include "shell/cheats/ads_cheats.h"
#include "shell/cheats/button_open_enable_cheat.h"
#include "shell/cheats/cheat_ui_in_game.h"
#include "shell/cheats/hud_cheats.h"
#include "shell/cheats/popup_cheat_manager.h"
#include "shell/cheats/popup_enable_cheat.h"
#include "shell/cheats/progress_cheats.h"

namespace rq {

// A new button needs its own line here. The shared bases have none: `ButtonCheatBase` and
// `LabelledButtonCheat` are abstract and cannot be created by themselves. The list is in
// alphabetical order, which makes a gap easy to spot.
void InstallCheats() {
  using namespace CheatSystem;
  Types::Register<ButtonCheat_AddMoney>("ButtonCheat_AddMoney");
  Types::Register<ButtonCheat_ChangeAdsFakeActiveMode>("ButtonCheat_ChangeAdsFakeActiveMode");
  Types::Register<ButtonCheat_ChangeAdsFakeShowMode>("ButtonCheat_ChangeAdsFakeShowMode");
  Types::Register<ButtonCheat_EnableDisableCheatUiInGame>("ButtonCheat_EnableDisableCheatUiInGame");
  Types::Register<ButtonCheat_HideAllBanner>("ButtonCheat_HideAllBanner");
  Types::Register<ButtonCheat_HideAllMRec>("ButtonCheat_HideAllMRec");
  // The HUD button is registered once per mode, because each subclass fixes its profile and paths
  // in a constructor without arguments; their base has only a protected one that needs both.
  Types::Register<ButtonCheat_ShowHideGameUI_RovatCrazyMode>("ButtonCheat_ShowHideGameUI_RovatCrazyMode");
  Types::Register<ButtonCheat_ShowHideGameUI_RovatFeedingMode>("ButtonCheat_ShowHideGameUI_RovatFeedingMode");
  Types::Register<ButtonCheat_ShowHideGameUI_RovatJigsawMode>("ButtonCheat_ShowHideGameUI_RovatJigsawMode");
  Types::Register<ButtonCheat_ShowInter>("ButtonCheat_ShowInter");
  Types::Register<ButtonCheat_ShowRewarded>("ButtonCheat_ShowRewarded");
  Types::Register<ButtonCheat_UnlockAllRovatLevel>("ButtonCheat_UnlockAllRovatLevel");
  Types::Register<ButtonOpenEnableCheat>("ButtonOpenEnableCheat");
  Types::Register<ButtonShowAppLovinMediation>("ButtonShowAppLovinMediation");
  Types::Register<CheatUiInGame>("CheatUiInGame");
  Types::Register<PopupCheatManager>("PopupCheatManager");
  Types::Register<PopupEnableCheat>("PopupEnableCheat");
}

}  // namespace rq

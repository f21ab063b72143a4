/*
 * Leads from the character choice to the matching choice of game. Opening the next popup does not
 * close this one; of its buttons, only the back button calls Close.
 */
#include "shell/hub/popup_select_player.h"

#include "engine/gui/button.h"
#include "shell/hub/popup_select_mini_game.h"
#include "ui/windows/window_manager.h"

namespace rq::UI {

Ref<PopupSelectPlayer> PopupSelectPlayer::Get() {
  return Norvo::WindowSystem::WindowManager::GetWindow("Popup Select Player")->GetComponent<PopupSelectPlayer>();
}

void PopupSelectPlayer::Describe(Fields& fields) {
  PopupBase::Describe(fields);
  fields("buttonCharacterRovat", buttonCharacterRovat);
  fields("buttonCharacterQuendle", buttonCharacterQuendle);
  fields("buttonBack", buttonBack);
}

void PopupSelectPlayer::Awake() {
  buttonCharacterRovat->onClick.Add([] { PopupSelectRovatMiniGame::Get()->Window()->Open(); });
  buttonCharacterQuendle->onClick.Add([] { PopupSelectQuendlesMiniGame::Get()->Window()->Open(); });
  // Added with this as its owner because the listener uses the instance; the two above capture
  // nothing.
  buttonBack->onClick.Add(this, [this] { Window()->Close(); });
}

}  // namespace rq::UI

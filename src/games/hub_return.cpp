/*
 * Leads back to the main menu scene; the request for the character choice is set before loading
 * starts.
 */
#include "games/hub_return.h"

#include "games/scene_define.h"
#include "ui/transitions/scene_transitioner.h"

namespace rq::HubReturn {

void ToMainMenu() {
  Norvo::SceneTransitionerSystem::SceneTransitioner::Default()->LoadSceneAsync(SceneDefine::MAIN_MENU);
}

void ToCharacterChoice() {
  openPopupSelectPlayer = true;
  ToMainMenu();
}

}  // namespace rq::HubReturn

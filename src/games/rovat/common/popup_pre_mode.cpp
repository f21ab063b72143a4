/*
 * Locks the level buttons by the player's progress and turns a click on an open one into a load of
 * the mode's scene. The chosen number travels through the shared profile, not through the load
 * call.
 */
#include "games/rovat/common/popup_pre_mode.h"

#include "ui/popups/button_mini_game_level.h"
#include "ui/toasts/toast_multiple.h"
#include "ui/transitions/scene_transitioner.h"
#include "ui/windows/window_manager.h"

namespace rq::Rovat {

void PopupPreMode::Describe(Fields& fields) {
  PopupBase::Describe(fields);
  fields("listButtonLevel", listButtonLevel);
}

Ref<PopupPreMode> PopupPreMode::Find(const ModeProfile& profile) {
  return Norvo::WindowSystem::WindowManager::GetWindow(profile.levelWindowName)->GetComponent<PopupPreMode>();
}

void PopupPreMode::Awake() {
  PopupBase::Awake();
  // If the highest win is level 1 this is 2, so button 3 stays locked. Before any win it is 1.
  const int maxLevelCanPlay = profile.MaxLevelCanPlay();
  for (const Ref<UI::ButtonMiniGameLevel> button : listButtonLevel) {
    button->SetLocked(button->Level() > maxLevelCanPlay);
    button->onClick.Add(this, [this, button] { ButtonLevel_OnClick(*button); });
  }
}

void PopupPreMode::ButtonLevel_OnClick(const UI::ButtonMiniGameLevel& button) {
  if (button.IsLocked()) {
    Norvo::ToastSystem::ToastMultiple::Show("You need to complete the previous level to unlock this level");
    return;
  }
  // Must come before the load, because the scene plays the level it finds in the profile.
  profile.levelSelected = button.Level();
  Norvo::SceneTransitionerSystem::SceneTransitioner::Default()->LoadSceneAsync(profile.sceneName);
}

}  // namespace rq::Rovat

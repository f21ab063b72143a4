/*
 * Wires two popups of three game buttons each. Both are found through WindowManager by name, so
 * the strings in the Get methods must match the names of the windows. Rovat's buttons open a
 * further popup, while Quendle's go through PlayAfresh, which changes the save of that mode and
 * then loads its scene.
 */
#include "shell/hub/popup_select_mini_game.h"

#include "engine/gui/button.h"
#include "games/quendle/common/mode_save.h"
#include "games/rovat/common/popup_pre_mode.h"
#include "games/scene_define.h"
#include "ui/transitions/scene_transitioner.h"
#include "ui/windows/window_manager.h"

namespace rq::UI {
namespace {

using Norvo::SceneTransitionerSystem::SceneTransitioner;
using Norvo::WindowSystem::WindowManager;
using Quendle::QuendleGameType;

/// A round that is entered from the hub never resumes a revived one.
void PlayAfresh(QuendleGameType mode, const char* scene) {
  // Cleared before the load is requested, so that nothing the new scene runs can find the old
  // value.
  Quendle::ModeSave::Of(mode).SetContinueGame(false);
  SceneTransitioner::Default()->LoadSceneAsync(scene);
}

}  // namespace

Ref<PopupSelectRovatMiniGame> PopupSelectRovatMiniGame::Get() {
  return WindowManager::GetWindow("Popup Select Rovat Mini Game")->GetComponent<PopupSelectRovatMiniGame>();
}

void PopupSelectRovatMiniGame::Describe(Fields& fields) {
  PopupBase::Describe(fields);
  fields("buttonRovatFeeding", buttonRovatFeeding);
  fields("buttonRovatCrazy", buttonRovatCrazy);
  fields("buttonRovatJigsaw", buttonRovatJigsaw);
}

void PopupSelectRovatMiniGame::Awake() {
  // This override replaces the base's Awake, which therefore has to be called by hand or its
  // set-up would not run.
  PopupBase::Awake();
  // The popup is looked up at each click and not held from here, so it need not exist yet when
  // this one awakes.
  buttonRovatFeeding->onClick.Add([] { RovatFeeding::UI::PopupPreRovatFeedingMode::Get()->Window()->Open(); });
  buttonRovatCrazy->onClick.Add([] { RovatCrazy::UI::PopupPreRovatCrazyMode::Get()->Window()->Open(); });
  buttonRovatJigsaw->onClick.Add([] { RovatJigsaw::UI::PopupPreRovatJigsawMode::Get()->Window()->Open(); });
}

Ref<PopupSelectQuendlesMiniGame> PopupSelectQuendlesMiniGame::Get() {
  // The window's name has the singular Quendle where the class has the plural, so neither can be
  // derived from the other.
  return WindowManager::GetWindow("Popup Select Quendle Mini Game")->GetComponent<PopupSelectQuendlesMiniGame>();
}

void PopupSelectQuendlesMiniGame::Describe(Fields& fields) {
  PopupBase::Describe(fields);
  fields("buttonQuendleIQ", buttonQuendleIQ);
  fields("buttonQuendleTrap", buttonQuendleTrap);
  fields("buttonQuendleInvaders", buttonQuendleInvaders);
}

void PopupSelectQuendlesMiniGame::Awake() {
  PopupBase::Awake();
  buttonQuendleIQ->onClick.Add([] { PlayAfresh(QuendleGameType::QuendleIQTest, SceneDefine::QUENDLE_IQ_TEST); });
  buttonQuendleTrap->onClick.Add([] { PlayAfresh(QuendleGameType::QuendleTrap, SceneDefine::QUENDLE_TRAP); });
  buttonQuendleInvaders->onClick.Add(
      [] { PlayAfresh(QuendleGameType::QuendleInvaders, SceneDefine::QUENDLE_INVADERS); });
}

}  // namespace rq::UI

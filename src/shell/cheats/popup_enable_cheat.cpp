/*
 * Checks the typed access code and opens the way to the panel. Success is recorded in
 * `CheatDI::cheatEnabled`, which lasts for the run, so the window offers the panel's button at
 * once when it is enabled again.
 */
#include "shell/cheats/popup_enable_cheat.h"

#include "base/settings.h"
#include "engine/gui/button.h"
#include "engine/gui/text_input.h"
#include "shell/cheats/cheat_di.h"
#include "ui/toasts/toast_multiple.h"
#include "ui/windows/window_manager.h"

namespace rq::CheatSystem {
namespace {

using Norvo::ToastSystem::ToastMultiple;
using Norvo::WindowSystem::WindowManager;

}  // namespace

void PopupEnableCheat::Describe(Fields& fields) {
  fields("window", window);
  fields("ipfPassword", ipfPassword);
  fields("buttonEnable", buttonEnable);
  fields("buttonOpenPopupCheat", buttonOpenPopupCheat);
}

void PopupEnableCheat::Awake() {
  // Submitting the text and clicking the button share one handler, so both pass the same check.
  ipfPassword->onSubmit.Add(this, &PopupEnableCheat::ButtonEnable_OnClick);
  buttonEnable->onClick.Add(this, &PopupEnableCheat::ButtonEnable_OnClick);
  buttonOpenPopupCheat->onClick.Add(this, &PopupEnableCheat::ButtonOpenPopupCheat_OnClick);
}

void PopupEnableCheat::OnEnable() { buttonOpenPopupCheat->Object().SetActive(CheatDI::cheatEnabled); }

void PopupEnableCheat::ButtonEnable_OnClick() {
  // Without a code in the settings, the panel stays shut.
  const std::string accessCode = Settings::Text("developer.accessCode");
  // The match is exact, including case and spaces. After a mismatch the typed text stays in the
  // field for correction.
  if (accessCode.empty() || ipfPassword->GetText() != accessCode) {
    ToastMultiple::Show("Password error!");
    return;
  }
  ipfPassword->SetText("");
  // Set before the signal below, so that a listener reading the flag already finds it true.
  CheatDI::cheatEnabled = true;
  ToastMultiple::Show("Enable cheat success!");
  buttonOpenPopupCheat->Object().SetActive(true);
  CheatDI::OnCheatStateChanged().Emit(true);
}

void PopupEnableCheat::ButtonOpenPopupCheat_OnClick() {
  WindowManager::OpenWindow("popup cheat");
  window->Close();
}

}  // namespace rq::CheatSystem

/*
 * Finds the settings window by name and fills in the version text at Start. The window is a
 * described field of the component, not its base.
 */
#include "shell/hub/popup_setting.h"

#include "engine/gui/text.h"
#include "engine/host/application.h"
#include "ui/windows/window_manager.h"

namespace rq::UI {

Ref<PopupSetting> PopupSetting::Get() {
  return Norvo::WindowSystem::WindowManager::GetWindow("popup setting")->GetComponent<PopupSetting>();
}

void PopupSetting::Describe(Fields& fields) {
  fields("window", window);
  fields("textVersion", textVersion);
}

void PopupSetting::Start() { textVersion->SetText(Application::Version()); }

}  // namespace rq::UI

/*
 * Keeps a switch in step with the haptics setting, raising a flag around the refresh so that a
 * change it reports meanwhile is not stored.
 */
#include "shell/hub/haptic_setting_toggle.h"

#include "economy/player/setting_di.h"

namespace rq::UI {

namespace SettingDI = DataSystem::Setting::SettingDI;

void HapticSettingToggle::Awake() {
  toggle->onValueChanged.Add(this, [this](bool on) {
    if (!stopSaveSetting) SettingDI::SetHaptic(on);
  });
}

void HapticSettingToggle::OnEnable() {
  const bool on = SettingDI::Haptic();
  stopSaveSetting = true;
  toggle->SetStatusImmediate(on);
  stopSaveSetting = false;
}

}  // namespace rq::UI

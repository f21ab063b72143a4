#pragma once

#include "core/rx/subject.h"

/// The player's settings, saved under "setting". Main thread only.
namespace rq::DataSystem::Setting::SettingDI {

/// On for a new player. Whoever vibrates asks this first.
bool Haptic();
void SetHaptic(bool on);

/// Off for a new player.
bool DarkMode();
void SetDarkMode(bool on);
/// Carries the new value when it differs from the old.
const Norvo::RxSystem::Subject<bool>& OnDarkModeChanged();

}  // namespace rq::DataSystem::Setting::SettingDI

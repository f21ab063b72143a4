#pragma once

#include <string_view>

#include "core/rx/subject.h"

/// The player's settings, saved under "setting". Main thread only.
namespace rq::DataSystem::Setting::SettingDI {

/// Keys in the save tree.
inline constexpr std::string_view setting_key = "setting";
inline constexpr std::string_view haptic_key = "haptic";
inline constexpr std::string_view darkMode_key = "darkMode";

/// On for a new player. Whoever vibrates asks this first.
bool Haptic();
void SetHaptic(bool on);

/// Off for a new player.
bool DarkMode();
void SetDarkMode(bool on);
/// Carries the new value when it differs from the old.
const Norvo::RxSystem::Subject<bool>& OnDarkModeChanged();

}  // namespace rq::DataSystem::Setting::SettingDI

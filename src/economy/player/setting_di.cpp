/*
 * Reads and writes two switches in the save tree, keeping a copy of the haptic one in memory and
 * announcing changes of dark mode.
 */
#include "economy/player/setting_di.h"

#include <optional>

#include "base/immortal.h"
#include "savegame/save_game.h"

namespace rq::DataSystem::Setting::SettingDI {
namespace {

struct State {
  std::optional<bool> hapticCached;
  Norvo::RxSystem::Subject<bool> onDarkModeChanged;
};

SGNode& HapticNode() { return SaveGame::Default()[setting_key][haptic_key]; }
SGNode& DarkModeNode() { return SaveGame::Default()[setting_key][darkMode_key]; }

}  // namespace

bool Haptic() {
  auto& cached = Immortal<State>().hapticCached;
  // The first call reads the save; later ones answer from memory, which SetHaptic keeps in step.
  if (!cached) cached = HapticNode().GetBool(true);
  return *cached;
}

void SetHaptic(bool on) {
  HapticNode().SetBool(on);
  Immortal<State>().hapticCached = on;
}

bool DarkMode() { return DarkModeNode().GetBool(); }

void SetDarkMode(bool on) {
  if (on == DarkMode()) return;
  // Stored before the event goes out, so a listener that calls DarkMode() reads the new value.
  DarkModeNode().SetBool(on);
  OnDarkModeChanged().Emit(on);
}

const Norvo::RxSystem::Subject<bool>& OnDarkModeChanged() { return Immortal<State>().onDarkModeChanged; }

}  // namespace rq::DataSystem::Setting::SettingDI

#include "shell/game.h"

#include <fmt/format.h>

#include "base/build_info.h"
#include "base/errors.h"
#include "base/invariant_format.h"
#include "base/platform.h"
#include "base/settings.h"
#include "core/install.h"
#include "economy/install.h"
#include "engine/host/asset_folder.h"
#include "games/install.h"
#include "savegame/install.h"
#include "sdk/install.h"
#include "services/install.h"
#include "shell/install.h"
#include "toolkit/install.h"
#include "ui/install.h"

namespace rq {
namespace {

// From the bottom layer up, once the settings that the save store needs are known to be usable. Refused there, the
// game does not start, as with a broken settings file.
void InstallLayers() {
  for (const char* key : {"save.iv", "save.keyTemplate"}) Settings::RequireText(key);
  try {
    Invariant::Format(Settings::Text("save.keyTemplate"), "0");
  } catch (const FormatError& error) {
    Settings::Refuse("save.keyTemplate", fmt::format("cannot be formatted with the database's id ({})", error.what()));
  }
  InstallSdk();
  InstallCore();
  InstallSaveGame();
  InstallToolkit();
  InstallUi();
  InstallEconomy();
  InstallServices();
  InstallGames();
  InstallShell();
}

}  // namespace

Game ShippedGame() {
  return {.title = "Rovat & Quendle",
          .version = std::string(BuildInfo::Version()),
          .firstScene = "Boot",
          .assets = FindAssetFolder({.program = Platform::RunningProgram(),
                                     .checkout = BuildInfo::SourceFolder(),
                                     .installed = BuildInfo::InstalledData()}),
          .install = InstallLayers};
}

}  // namespace rq

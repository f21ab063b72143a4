#include "shell/game.h"

#include "base/build_info.h"

namespace rq {
namespace {

// From the bottom layer up.
void InstallLayers() {}

}  // namespace

Game ShippedGame() {
  return {.title = "Rovat & Quendle",
          .version = std::string(BuildInfo::Version()),
          .firstScene = "Boot",
          .assets = BuildInfo::SourceFolder() / "assets",
          .install = InstallLayers};
}

}  // namespace rq

#include "games/install.h"

#include "games/rovat/common/install.h"

namespace rq {

void InstallGames() {
  // Each character's shared pieces, then its games.
  InstallRovatCommon();
}

}  // namespace rq

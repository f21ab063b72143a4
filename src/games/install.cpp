#include "games/install.h"

namespace rq {

void InstallGames() {
  // Each character's shared pieces, then its games.
}

}  // namespace rq

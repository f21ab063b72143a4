/*
 * Gathers the installers of both characters' mini-games into one call, three games apiece. A
 * further game needs its include and its call, placed after the installer of its character's
 * shared pieces.
 */
#include "games/install.h"

#include "games/quendle/common/install.h"
#include "games/quendle/invaders/install.h"
#include "games/quendle/iq/install.h"
#include "games/quendle/trap/install.h"
#include "games/rovat/common/install.h"
#include "games/rovat/crazy/install.h"
#include "games/rovat/feeding/install.h"
#include "games/rovat/jigsaw/install.h"

namespace rq {

void InstallGames() {
  // Each character's shared pieces, then its games.
  InstallRovatCommon();
  InstallRovatCrazy();
  InstallRovatFeeding();
  InstallRovatJigsaw();
  InstallQuendleCommon();
  InstallQuendleInvaders();
  InstallQuendleIq();
  InstallQuendleTrap();
}

}  // namespace rq

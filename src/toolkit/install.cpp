/*
 * Sets up the state machines first, and then the pools.
 */
#include "toolkit/install.h"

#include "toolkit/fsm/install.h"
#include "toolkit/pool/install.h"

namespace rq {

void InstallToolkit() {
  InstallFsm();
  InstallPools();
}

}  // namespace rq

#include "engine/install.h"

#include "engine/animation/install.h"
#include "engine/physics/install.h"

namespace rq {

// Systems of one phase run in the order in which they are installed here.
void InstallEngine() {
  InstallPhysics();
  InstallAnimation();
}

}  // namespace rq

#include "engine/install.h"

#include "engine/animation/install.h"
#include "engine/audio/install.h"
#include "engine/gui/install.h"
#include "engine/input/install.h"
#include "engine/physics/install.h"
#include "engine/render/install.h"

namespace rq {

// Systems of one phase run in the order in which they are installed here.
void InstallEngine() {
  InstallRender();
  InstallInput();
  InstallGui();
  InstallAudio();
  InstallPhysics();
  InstallAnimation();
}

}  // namespace rq

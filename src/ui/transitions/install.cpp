/*
 * Ties the transitioner and its setting to strings in the type registry, each equal to its class
 * name.
 */
#include "ui/transitions/install.h"

#include "engine/assets/types.h"
#include "ui/transitions/scene_transitioner.h"
#include "ui/transitions/scene_transitioner_setting.h"

namespace rq {

void InstallTransitions() {
  using namespace Norvo::SceneTransitionerSystem;
  Types::Register<SceneTransitioner>("SceneTransitioner");
  Types::Register<SceneTransitionerSetting>("SceneTransitionerSetting");
}

}  // namespace rq

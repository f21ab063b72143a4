/*
 * Binds both button group components to the names under which `Types` registers them.
 */
#include "ui/groups/install.h"

#include "engine/assets/types.h"
#include "ui/groups/group_button.h"

namespace rq {

void InstallGroups() {
  Types::Register<Norvo::GroupButtonSystem::ElementButton>("ElementButton");
  Types::Register<Norvo::GroupButtonSystem::GroupButton>("GroupButton");
}

}  // namespace rq

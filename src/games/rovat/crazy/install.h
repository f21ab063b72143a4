#pragma once

namespace rq {

/// Registers the components and the level table of Rovat's slingshot game.
void InstallRovatCrazy();

}  // namespace rq

#pragma once

namespace rq {

/// Registers the jigsaw mode's components and its level table.
void InstallRovatJigsaw();

}  // namespace rq

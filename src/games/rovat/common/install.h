#pragma once

namespace rq {

/// Registers the level, win and lose windows of Rovat's three modes.
void InstallRovatCommon();

}  // namespace rq

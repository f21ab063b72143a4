#pragma once

namespace rq {

/// Registers the pool manager and its start-up hook.
void InstallPools();

}  // namespace rq

#pragma once

namespace rq {

/// Registers the kinds of state, their component and the driver's start-up hook.
void InstallFsm();

}  // namespace rq

#pragma once

namespace rq {

/// Registers the components of the boot scene, the hub and the developer panel.
void InstallShell();

}  // namespace rq

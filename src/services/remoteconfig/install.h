#pragma once

namespace rq {

/// Registers the remote-configuration manager, its back end and the hook that declares the game's defaults.
void InstallRemoteConfig();

}  // namespace rq

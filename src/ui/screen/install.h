#pragma once

namespace rq {

/// Registers the components that fit the world and the UI to the device.
void InstallScreen();

}  // namespace rq

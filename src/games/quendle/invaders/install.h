#pragma once

namespace rq {

/// Registers the wave shooter's components and data.
void InstallQuendleInvaders();

}  // namespace rq

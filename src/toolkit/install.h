#pragma once

namespace rq {

/// Registers the state machines and the pools.
void InstallToolkit();

}  // namespace rq

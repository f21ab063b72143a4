#pragma once

namespace rq {

/// Registers the engine's components, importers and per-frame systems.
void InstallEngine();

}  // namespace rq

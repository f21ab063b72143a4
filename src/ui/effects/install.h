#pragma once

namespace rq {

/// Registers the fly effect, the jump scare, and the lines and particles of the UI.
void InstallEffects();

}  // namespace rq

#pragma once

namespace rq {

/// Registers the trap game's components and data.
void InstallQuendleTrap();

}  // namespace rq

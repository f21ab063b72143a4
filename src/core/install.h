#pragma once

namespace rq {

/// Registers the scheduler's start-up hook and the event bus's components.
void InstallCore();

}  // namespace rq

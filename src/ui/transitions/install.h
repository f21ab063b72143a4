#pragma once

namespace rq {

/// Registers the scene transitioner and its setting.
void InstallTransitions();

}  // namespace rq

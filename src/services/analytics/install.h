#pragma once

namespace rq {

/// Registers the analytics manager, its back ends and the trackers.
void InstallAnalytics();

}  // namespace rq

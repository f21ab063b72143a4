#pragma once

namespace rq {

/// Registers the recycling scroll view.
void InstallRecycling();

}  // namespace rq

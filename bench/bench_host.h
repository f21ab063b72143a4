#pragma once

#include "engine/host/headless_host.h"

namespace rq {

/// The one run that all benchmarks share, launched on first use with an empty scene and a temporary data folder.
/// A benchmark removes what it adds.
HeadlessHost& BenchHost();

/// Quits that run, if there was one, and removes its data folder.
void EndBenchHost();

}  // namespace rq

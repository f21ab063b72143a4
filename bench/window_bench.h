#pragma once

namespace rq {

/// Opens the game's own kind of window at the benchmarks' screen size, showing frames as fast as they come. Throws
/// `Error` without a display.
void OpenBenchWindow();
void CloseBenchWindow();

}  // namespace rq

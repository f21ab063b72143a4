// The benchmarks that draw into a real window and show each frame. Without a display they are skipped, and the run
// still succeeds.

#include <cstdio>

#include <benchmark/benchmark.h>

#include "base/errors.h"
#include "bench/bench_host.h"
#include "bench/window_bench.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  try {
    rq::OpenBenchWindow();
  } catch (const rq::Error& error) {
    std::printf("Skipped the windowed benchmarks: %s\n", error.what());
    return 0;
  }
  benchmark::RunSpecifiedBenchmarks();
  rq::EndBenchHost();
  rq::CloseBenchWindow();
}

/*
 * Runs the benchmarks that the arguments select, then ends the shared run.
 */
#include <benchmark/benchmark.h>

#include "bench/bench_host.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  rq::EndBenchHost();
}

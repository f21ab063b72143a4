#pragma once

#include <cstdint>

#include <benchmark/benchmark.h>

namespace rq {

/// Reports this thread's allocations, the scene's pooled pieces among them, per iteration as the counter "allocs".
/// Create it just before the timed loop.
class AllocationCounter {
 public:
  explicit AllocationCounter(benchmark::State& state);
  ~AllocationCounter();

 private:
  benchmark::State& state;
  std::int64_t before;
};

}  // namespace rq

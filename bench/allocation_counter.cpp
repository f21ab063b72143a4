#include "bench/allocation_counter.h"

#include <cstdlib>
#include <new>

#include "engine/scene/slabs.h"

namespace {
thread_local std::int64_t allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace rq {

namespace {

/// What this thread has taken from the general heap and from the scene's blocks.
std::int64_t Allocations() { return allocations + Slabs::Handouts(); }

}  // namespace

AllocationCounter::AllocationCounter(benchmark::State& state) : state(state), before(Allocations()) {}

AllocationCounter::~AllocationCounter() {
  const auto made = static_cast<double>(Allocations() - before);
  state.counters["allocs"] = benchmark::Counter(made, benchmark::Counter::kAvgIterations);
}

}  // namespace rq

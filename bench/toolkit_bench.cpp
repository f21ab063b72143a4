// Each runs at a small and a large size: its time should not grow, and it should allocate nothing.

#include <string>

#include <benchmark/benchmark.h>

#include "bench/allocation_counter.h"
#include "bench/bench_host.h"
#include "engine/assets/assets.h"
#include "toolkit/fsm/action_state.h"
#include "toolkit/fsm/fsm_center.h"
#include "toolkit/fsm/fsm_graph.h"
#include "toolkit/pool/pool_manager.h"
#include "toolkit/tables/so_table_by_id.h"

namespace rq {
namespace {

using namespace Norvo::FsmSystem;

/// Too long for a string to hold without allocating.
std::string LongName(std::int64_t number) { return fmt::format("a name of some length {:05}", number); }

/// A running graph whose states form a ring, and count their calls.
std::shared_ptr<FsmGraph> Ring(std::int64_t size, std::string_view trigger, int& calls) {
  // The graph keeps `count`, which refers to the caller's `calls`, so that variable must outlive
  // the graph.
  const auto graph = FsmGraph::Create();
  const auto count = [&calls] { ++calls; };
  for (int i = 0; i < size; ++i) {
    // Counting entries as well as updates means that a change of state also raises `calls`.
    graph->AddNormalState<ActionState>(LongName(i))->RegisterOnStateEnter(count)->RegisterOnStateUpdate(count);
  }
  // The remainder closes the ring: with 32 states, the last one, 31, leads to 32 % 32 = 0. So each
  // state has a way out on the trigger, however often it is set.
  for (int i = 0; i < size; ++i) graph->AddTransition(LongName(i), std::string(trigger), LongName((i + 1) % size));
  graph->AddParallelState<ActionState>("Parallel")->RegisterOnStateUpdate(count);
  graph->SetEntryState(LongName(0));
  graph->StartGraph();
  return graph;
}

void FsmTrigger(benchmark::State& state) {
  constexpr std::string_view kTrigger = "a trigger of some length";
  int calls = 0;
  const auto graph = Ring(state.range(0), kTrigger, calls);
  // Declared after the graph, so building the ring is not counted, and destroyed before it, so
  // neither is tearing it down.
  const AllocationCounter allocations(state);
  for (auto _ : state) graph->SetTrigger(kTrigger);
}

void FsmFrame(benchmark::State& state) {
  HeadlessHost& host = BenchHost();
  int calls = 0;
  const auto driver = GameObject::Create()->AddComponent<FsmCenter>();
  // Nothing here sets "next", so the ring has no cause to leave its entry state.
  FsmCenter::RegisterFsmGraph(driver, Ring(state.range(0), "next", calls), true, true, true, true);
  // These frames come before the counter, which keeps the work of starting up out of the figures.
  host.Step(5);
  {
    const AllocationCounter allocations(state);
    for (auto _ : state) host.Step();
  }
  // A frame should update the current state and the parallel one, so 1000 iterations need at least
  // 2000 calls. It is a lower bound, as the entry and the earlier steps count too. Without it, a
  // graph that never ran would pass for a fast one.
  if (calls < 2 * state.iterations()) state.SkipWithError("The states were not updated");
  FsmCenter::UnRegisterFsmGraph(driver);
  driver->Object().DestroyImmediate();
}

// Must stay an aggregate with `id` first: `std::make_shared<Row>(name)` fills the fields in order,
// through parenthesised initialisation.
struct Row {
  void Describe(Fields& fields) { fields("id", id); }

  std::string id;
};

class Table final : public Norvo::DataTableSystem::SoTableSystem::SoTableOneId<Table, Row, std::string> {
  std::string_view MainPath() const override { return "Bench"; }
  std::string GetRowId(const Row& row) const override { return row.id; }
};

void TableLookup(benchmark::State& state) {
  BenchHost();
  Table::SetMain(Assets::Create<Table>());
  for (int i = 0; i < state.range(0); ++i) Table::Rows().push_back(std::make_shared<Row>(LongName(i)));
  // The rows were pushed straight into the list, so the table has to be told before a lookup by
  // id.
  Table::UpdateAfterListRowChange();
  // Made before the counter starts, because building the name allocates. Half of the size is
  // always a row that exists: of 2000 rows, number 1000.
  const std::string id = LongName(state.range(0) / 2);
  const AllocationCounter allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(Table::GetRowById(id));
}

void PoolGetAndReturn(benchmark::State& state) {
  using Norvo::PoolSystem::PoolManager;
  HeadlessHost& host = BenchHost();
  const auto model = GameObject::Create();
  const auto pool = PoolManager::CreatePool(model);
  pool->Prewarm(static_cast<int>(state.range(0)));
  {
    const AllocationCounter allocations(state);
    // The object goes back before the next is taken, so at most one is out, whatever the size of
    // the pool.
    for (auto _ : state) pool->PutIn(pool->GetOut());
  }
  PoolManager::DisposeAllPool();
  Destroy(model);
  host.Step();
}

BENCHMARK(FsmTrigger)->Arg(32)->Arg(2000);
BENCHMARK(FsmFrame)->Arg(32)->Arg(2000);
BENCHMARK(TableLookup)->Arg(32)->Arg(2000);
BENCHMARK(PoolGetAndReturn)->Arg(32)->Arg(2000);

}  // namespace
}  // namespace rq

#include <filesystem>
#include <optional>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "bench/bench_host.h"
#include "shell/game.h"

namespace rq {
namespace {

std::optional<HeadlessHost> host;

std::filesystem::path DataFolder() {
  return std::filesystem::temp_directory_path() / ("rovat-quendle-bench-" + std::to_string(getpid()));
}

}  // namespace

HeadlessHost& BenchHost() {
  if (!host) {
    std::filesystem::create_directories(DataFolder());
    Game game = ShippedGame();
    game.firstScene.clear();
    host.emplace(game, HeadlessHost::Options{.launch = {.dataFolder = DataFolder()}});
  }
  return *host;
}

}  // namespace rq

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  rq::host.reset();
  std::filesystem::remove_all(rq::DataFolder());
}

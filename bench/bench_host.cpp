/*
 * Keeps one headless run of the shipped game, which the first `BenchHost` call starts and
 * `EndBenchHost` ends before it deletes the data folder.
 */
#include "bench/bench_host.h"

#include <filesystem>
#include <optional>

#include <unistd.h>

#include "shell/game.h"

namespace rq {
namespace {

std::optional<HeadlessHost> host;

// The process id gives each running bench process a folder of its own.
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

void EndBenchHost() {
  host.reset();
  std::filesystem::remove_all(DataFolder());
}

}  // namespace rq

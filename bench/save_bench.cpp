#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <unordered_map>

#include <sys/resource.h>

#include "bench/allocation_counter.h"
#include "bench/bench_host.h"
#include "engine/scene/frame_loop.h"
#include "savegame/save_game.h"
#include "savegame/storage/file_split.h"

namespace rq {
namespace {

using namespace Norvo::SaveGameSystem;
using StorageServices::StorageService_FileSplit;

/// The real disk, taking `delay` longer over each file that it writes.
struct SlowDisk final : FileSystem {
  std::chrono::milliseconds delay{0};

 protected:
  void Before(Operation operation, const Path&) override {
    if (operation == Operation::Write) std::this_thread::sleep_for(delay);
  }
};

struct BenchDatabase {
  explicit BenchDatabase(std::chrono::milliseconds delay = {}) {
    BenchHost();
    disk.delay = delay;
    database.OpenDatabase();
  }

  SlowDisk disk;
  Database database{"bench", std::make_unique<StorageService_FileSplit>(disk)};
};

// What `SaveReadThreeKeysDeep` is held against: at most five times this.
void SaveBaselineThreeMapLookups(benchmark::State& state) {
  BenchHost();
  std::unordered_map<std::string, int> map{{"quendleTrapMode", 1}, {"player", 2}, {"speed", 3}};
  const std::string keys[] = {"quendleTrapMode", "player", "speed"};
  for (auto _ : state) {
    for (const std::string& key : keys) benchmark::DoNotOptimize(map.find(key)->second);
  }
}
BENCHMARK(SaveBaselineThreeMapLookups);

void SaveReadThreeKeysDeep(benchmark::State& state) {
  BenchHost();
  SaveGame::Default()["quendleTrapMode"]["player"]["speed"].SetFloat(3);
  const AllocationCounter allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(SaveGame::Default()["quendleTrapMode"]["player"]["speed"].GetFloat());
}
BENCHMARK(SaveReadThreeKeysDeep);

// The argument is the disk's milliseconds for each file, which must not show in the real time.
void SaveWriteWithSlowDisk(benchmark::State& state) {
  BenchDatabase bench{std::chrono::milliseconds(state.range(0))};
  int value = 0;
  for (auto _ : state) bench.database["inventory"]["coin"]["amount"].SetInt(++value);
}
BENCHMARK(SaveWriteWithSlowDisk)->Arg(0)->Arg(100)->UseRealTime();

// The argument is the number of nodes elsewhere in the tree, each with a document of its own.
void SaveFlushOneNode(benchmark::State& state) {
  BenchDatabase bench;
  Database& database = bench.database;
  for (int index = 0; index < state.range(0); ++index) database["elsewhere"][index]["value"].SetInt(index);
  SGNode& changed = database["inventory"]["coin"];
  database.SaveAllChangesImmediately();
  for (auto _ : state) {
    changed.SetInt(1);
    database.SaveAllChangesImmediately();
  }
}
BENCHMARK(SaveFlushOneNode)->Arg(10)->Arg(10'000);

// The main thread's cost of a frame that changes `state.range(0)` nodes while the writer runs on the real disk: the
// changes, and whatever the writer asks of the main thread (a snapshot, the wait for its lock).
void SaveFrameWhileWriting(benchmark::State& state) {
  BenchDatabase bench;
  Database& database = bench.database;
  const int nodes = static_cast<int>(state.range(0));
  for (int index = 0; index < nodes; ++index) database["changing"][index]["value"].SetInt(0);
  database["elsewhere"]["value"].SetInt(0);
  database.SaveAllChangesImmediately();
  static bool changing = false;
  static Database* changed = nullptr;
  static int count = 0;
  static bool attached = false;
  changed = &database;
  count = nodes;
  if (!std::exchange(attached, true)) {
    FrameLoop::Attach(Phase::Animation, [] {
      if (!changing) return;
      static int value = 0;
      ++value;
      for (int index = 0; index < count; ++index) (*changed)["changing"][index]["value"].SetInt(value);
    });
  }
  changing = true;
  for (auto _ : state) FrameLoop::Tick(1.0 / 60, false);
  changing = false;
  database.SaveAllChangesImmediately();
}
BENCHMARK(SaveFrameWhileWriting)->Arg(0)->Arg(3)->Arg(100)->UseRealTime();

// The peak of the resident memory since the last reset, in MB.
double PeakMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

/// The processor's time that this process has spent, in its own code and in the system's for it.
struct Seconds {
  double user = 0;
  double system = 0;
};

Seconds ProcessorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
  return {seconds(usage.ru_utime), seconds(usage.ru_stime)};
}

// Opening a database whose top level is as large as the store reads, just under its limit on the disk, and reading one
// value: the start of the game with the largest save that it accepts.
void SaveOpenLargestTopLevel(benchmark::State& state) {
  BenchHost();
  const std::string id = "largest";
  constexpr std::uintmax_t kNearlyLargest = StorageServices::SaveFolder::kLargestFile - 200'000;
  const auto file = SaveGame::PersistentDataPath() / "SaveGame/FileSplit/db.largest/db.dat";
  {
    Database database(id, std::make_unique<StorageService_FileSplit>());
    database.OpenDatabase();
    const std::string text(200, 'x');
    for (int key = 0; std::filesystem::exists(file) ? std::filesystem::file_size(file) < kNearlyLargest : true;) {
      for (int more = 0; more < 500; ++more, ++key) database[fmt::format("key {}", key)].StringValue(text);
      database.SaveAllChangesImmediately();
    }
    database.CloseDatabase();
  }
  state.counters["file_mb"] = static_cast<double>(std::filesystem::file_size(file)) / (1 << 20);
  std::ofstream("/proc/self/clear_refs") << "5";
  const double before = PeakMegabytes();
  for (auto _ : state) {
    Database database(id, std::make_unique<StorageService_FileSplit>());
    database.OpenDatabase();
    benchmark::DoNotOptimize(database["key 1"].GetString(""));
    database.CloseDatabase();
  }
  state.counters["peak_mb_more"] = PeakMegabytes() - before;
  std::filesystem::remove_all(file.parent_path());
}
BENCHMARK(SaveOpenLargestTopLevel)->Unit(benchmark::kMillisecond)->Iterations(3);

// The first start of a save whose folder holds 100,000 stray entries of one kind, which it looks at once and sets
// aside in batches: folders, names that the store does not make, files of nodes far beyond any id, garbled checksum
// files, drafts, and plain files that it leaves alone.
void SaveOpenAmongStrays(benchmark::State& state) {
  BenchHost();
  constexpr int kStrays = 100'000;
  const std::string id = "strays";
  const auto folder = SaveGame::PersistentDataPath() / "SaveGame/FileSplit/db.strays";
  const auto make = [&] {
    std::filesystem::remove_all(folder.parent_path());
    {
      Database database(id, std::make_unique<StorageService_FileSplit>());
      database.OpenDatabase();
      database["inventory"]["coin"].SetInt(7);
      database.CloseDatabase();
    }
    for (int stray = 0; stray < kStrays; ++stray) {
      switch (state.range(0)) {
        case 0:
          std::filesystem::create_directory(folder / fmt::format("folder {}", stray));
          break;
        case 1:
          std::ofstream(folder / fmt::format("n.x{}.dat", stray)) << "stray";
          break;
        case 2:
          std::ofstream(folder / fmt::format("n.{}.dat", 900'000'000'000 + stray)) << "stray";
          break;
        case 3:
          std::ofstream(folder / fmt::format("n.{}.dat.sum", 200 + stray)) << "stray";
          break;
        case 4:
          std::ofstream(folder / fmt::format("n.{}.dat.0123456789abcdef0123456789abcdef.tmp", stray)) << "stray";
          break;
        default:
          std::ofstream(folder / fmt::format("notes {}.txt", stray)) << "stray";
          break;
      }
    }
  };
  for (auto _ : state) {
    state.PauseTiming();
    make();
    // From here on the peak and the processor's seconds are the opening's alone.
    std::ofstream("/proc/self/clear_refs") << "5";
    const double before = PeakMegabytes();
    const Seconds started = ProcessorSeconds();
    state.ResumeTiming();
    Database database(id, std::make_unique<StorageService_FileSplit>());
    database.OpenDatabase();
    if (database["inventory"]["coin"].GetInt() != 7) state.SkipWithError("The save was not kept");
    database.CloseDatabase();
    state.PauseTiming();
    const Seconds spent = ProcessorSeconds();
    state.counters["peak_mb_more"] = PeakMegabytes() - before;
    state.counters["user_s"] = spent.user - started.user;
    state.counters["system_s"] = spent.system - started.system;
    state.ResumeTiming();
  }
  std::filesystem::remove_all(folder.parent_path());
}
BENCHMARK(SaveOpenAmongStrays)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
}  // namespace rq

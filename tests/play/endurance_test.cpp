#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/random.h"
#include "core/rx/subject_core.h"
#include "economy/money/money_di.h"
#include "economy/player/open_game_di.h"
#include "engine/animation/tween_state.h"
#include "engine/scene/timeline_runner.h"
#include "games/scene_define.h"
#include "support/child_process.h"
#include "support/play_test.h"
#include "ui/transitions/scene_transitioner.h"

namespace rq {
namespace {

using namespace std::chrono_literals;
namespace MoneyDI = DataSystem::Money::MoneyDI;

/// glibc keeps up to seven freed blocks of each size up to 1 KB in a cache of the thread that freed them, and counts
/// them as in use. Those caches, at most 240 KB a thread, fill slowly as the work moves between the task pool's threads
/// (one a core): for a hundred rounds and more, and further under load. Without them the heap is what the game holds.
constexpr std::string_view kWithoutThreadCaches = "glibc.malloc.tcache_count=0";

bool HasThreadCaches() {
  const char* tunables = std::getenv("GLIBC_TUNABLES");
  return tunables == nullptr || std::string_view(tunables).find(kWithoutThreadCaches) == std::string_view::npos;
}

/// Runs the current test again in a new process whose threads keep no caches, and answers whether it ran and passed.
/// What it prints joins this process's output.
bool PassesWithoutThreadCaches(const std::filesystem::path& report) {
  const auto* test = testing::UnitTest::GetInstance()->current_test_info();
  auto program = std::filesystem::read_symlink("/proc/self/exe").string();
  auto filter = fmt::format("--gtest_filter={}.{}", test->test_suite_name(), test->name());
  auto output = "--gtest_output=json:" + report.string();
  std::array arguments{program.data(), filter.data(), output.data(), static_cast<char*>(nullptr)};

  const char* tunables = std::getenv("GLIBC_TUNABLES");
  auto setting = fmt::format("GLIBC_TUNABLES={}{}", tunables ? std::string(tunables) + ":" : "", kWithoutThreadCaches);
  std::vector<char*> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    if (!std::string_view(*entry).starts_with("GLIBC_TUNABLES=")) environment.push_back(*entry);
  }
  environment.push_back(setting.data());
  environment.push_back(nullptr);

  std::fflush(nullptr);
  pid_t child = 0;
  if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments.data(), environment.data()) != 0) return false;
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
  std::ifstream file(report);
  const std::string results{std::istreambuf_iterator<char>(file), {}};
  return results.find("\"tests\": 1,") != std::string::npos && results.find("\"failures\": 0,") != std::string::npos;
}

class Endurance : public PlayTest {
 protected:
  static std::int64_t Coins() { return MoneyDI::Coin().Amount().ToInt(); }

  void EarnCoins() {
    const auto before = Coins();
    player->Tap("Coin Bonus Button");
    player->Until("the bonus", [&] { return Coins() > before; });
    player->Wait(5);  // The next advertisement loads.
  }

  void GoTo(const char* scene) {
    Random::Seed(1);  // The hub's backgrounds differ in what moves.
    Norvo::SceneTransitionerSystem::SceneTransitioner::Default()->LoadSceneAsync(scene);
    player->UntilScene(scene);
    player->Wait(8);
  }
};

TEST_F(Endurance, TwoHundredSceneChangesLeaveNothingBehind) {
  if (HasThreadCaches()) {
    EXPECT_TRUE(PassesWithoutThreadCaches(files.Path() / "results.json")) << "It failed without the threads' caches";
    return;
  }
  LaunchToHub();
  const auto roundTrip = [&] {
    using namespace SceneDefine;
    for (const char* scene :
         {ROVAT_FEEDING, ROVAT_CRAZY, ROVAT_JIGSAW, QUENDLE_IQ_TEST, QUENDLE_TRAP, QUENDLE_INVADERS, MAIN_MENU}) {
      GoTo(scene);
    }
    EXPECT_THAT(log.TakeErrors(), testing::Each(testing::HasSubstr("No fill")));
    log.Take(Log::Level::Info);
    log.Take(Log::Level::Warning);
    return std::array{World::ObjectCount(), TimelineRunner::Count(), TweenState::Count(),
                      Norvo::RxSystem::SubjectCore::SubscriptionCount()};
  };

  const auto first = roundTrip();
  const size_t heap = mallinfo2().uordblks;
  for (int changes = 7; changes < 200 - 7; changes += 7) roundTrip();
  EXPECT_EQ(roundTrip(), first) << "objects, timelines, tweens, subscriptions";
  EXPECT_LE(mallinfo2().uordblks, heap + 256 * 1024);
}

TEST_F(Endurance, AGameKilledAtAnyMomentComesBackWithItsProgress) {
  // Each run notes the balance and the start count that it finds, then every balance just before it comes about.
  const auto journal = files.Path() / "journal";
  const auto play = [&] {
    LaunchToHub();
    std::ofstream notes(journal);
    notes << Coins() << ' ' << DataSystem::OpenGame::OpenGameDI::NumberOfTimeOpenGame() << std::endl;
    for (;;) {
      notes << Coins() + 50 << ' ' << Coins() + 30 << std::endl;
      EarnCoins();
      MoneyDI::Coin().Minus(20);
    }
  };

  std::mt19937 dice(1);
  std::set<std::int64_t> possible{0};
  std::int64_t balance = 0;
  int lastStarts = 0;
  for (int kill = 0; kill < 200; ++kill) {
    std::filesystem::remove(journal);
    {
      const ChildProcess game(play);
      std::error_code notYet;
      for (int naps = 0; std::filesystem::file_size(journal, notYet) == 0 || notYet; ++naps) {
        ASSERT_LT(naps, 60'000) << "Launch " << kill << " did not reach the hub";
        std::this_thread::sleep_for(1ms);
      }
      std::this_thread::sleep_for(std::chrono::microseconds(dice() % 90'000));
    }
    std::ifstream notes(journal);
    int starts = 0;
    notes >> balance >> starts;
    ASSERT_THAT(possible, testing::Contains(balance)) << "after kill " << kill;
    ASSERT_GE(starts, std::exchange(lastStarts, starts));
    possible = {std::istream_iterator<std::int64_t>(notes), {}};
    possible.insert(balance);
  }
  EXPECT_GT(balance, 0);
}

TEST_F(Endurance, OnAFullDiskItPlaysOnAndSavesOnceThereIsRoom) {
  const auto limitFiles = [](rlim_t bytes) {
    const rlimit limit{bytes, RLIM_INFINITY};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  };
  EarlierRun([&] {
    LaunchToHub();
    std::signal(SIGXFSZ, SIG_IGN);
    limitFiles(0);
    EarnCoins();
    player->SetPaused(true);  // Pausing tries to write at once.
    player->SetPaused(false);
    EarnCoins();
    limitFiles(RLIM_INFINITY);
    EXPECT_GT(log.Count("File too large"), 0);
    log.TakeErrors();
    log.TakeExceptions();
  });
  LaunchToHub();
  EXPECT_EQ(Coins(), 100);
}

}  // namespace
}  // namespace rq

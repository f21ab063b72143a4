#include <chrono>
#include <csignal>
#include <fstream>
#include <random>
#include <set>
#include <thread>

#include <malloc.h>
#include <sys/resource.h>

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

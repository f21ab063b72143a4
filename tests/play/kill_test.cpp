#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <thread>
#include <utility>

#include "economy/items/inventory_di.h"
#include "economy/money/money_di.h"
#include "economy/player/ue_history.h"
#include "games/rovat/feeding/mission_type.h"
#include "games/rovat/feeding/rovat_mission_item_table.h"
#include "play/feeding_play.h"
#include "support/child_process.h"

namespace rq {
namespace {

using namespace std::chrono_literals;
namespace MoneyDI = DataSystem::Money::MoneyDI;
namespace UEHistory = Norvo::UserEventHistorySystem::UEHistory;
namespace UEHLibrary = Norvo::UserEventHistorySystem::UEHLibrary;

/// Coins and flashlights: the two that a purchase moves in one frame.
using Holding = std::pair<std::int64_t, std::int64_t>;

/// What a start finds in the save, as the game reads it.
struct Loaded {
  std::int64_t price = 0;
  Holding holding;
  std::int64_t plus = 0;
  std::int64_t minus = 0;
  std::int64_t plusDays = 0;
  std::int64_t minusDays = 0;
};

class Kills : public FeedingPlay {
 protected:
  /// Enough for every purchase of every run, so that no tap is refused for want of coins.
  static constexpr std::int64_t kSavings = 100'000;
  static constexpr int kPerVisit = 3;

  static Holding Holds() {
    return {Coins(), GameItemSystem::InventoryDI::Singleton::GetAmount(RovatFeeding::kFlashlightId)};
  }

  static std::int64_t AllDays(std::string_view event) {
    return static_cast<std::int64_t>(UEHistory::GetAmountInDateRange(UEHistory::StringToDate("01-01-1900"),
                                                                     UEHistory::StringToDate("31-12-2999"), event));
  }

  static Loaded Load() {
    return {.price = RovatFeeding::RovatMissionItemTable::GetPrice(RovatFeeding::kFlashlightId),
            .holding = Holds(),
            .plus = static_cast<std::int64_t>(UEHistory::GetTotalAmount(UEHLibrary::plus_coin)),
            .minus = static_cast<std::int64_t>(UEHistory::GetTotalAmount(UEHLibrary::minus_coin)),
            .plusDays = AllDays(UEHLibrary::plus_coin),
            .minusDays = AllDays(UEHLibrary::minus_coin)};
  }

  /// Notes each state just before the frame that makes it, so that the notes hold every state this run has.
  static void Note(std::ofstream& notes, Holding next) { notes << next.first << ' ' << next.second << std::endl; }

  void BuyFlashlights(std::ofstream& notes, std::int64_t price) {
    player->Tap("Button Shop");
    player->Wait(0.5);
    for (int item = 0; item < kPerVisit; ++item) {
      const auto [coins, lights] = Holds();
      Note(notes, {coins - price, lights + 1});
      player->Tap(Target("Offer/Button Buy").ActiveObjects().at(Flashlight));
      player->Until("the purchase", [&] { return Holds().second > lights; }, 5);
    }
    player->Tap("Button Close");
    player->UntilGone("Offers");
  }

  void EarnCoins(std::ofstream& notes) {
    const auto [coins, lights] = Holds();
    Note(notes, {coins + 50, lights});
    player->Tap("Coin Bonus Button");
    player->Until("the bonus", [&] { return Coins() > coins; });
    player->Wait(5);  // The next advertisement loads.
  }

  /// Launches, writes what it loaded, and then plays for ever: the shop, the hub's bonus, the shop again.
  void Play(const std::filesystem::path& journal) {
    LaunchToHub();
    const Loaded loaded = Load();
    std::ofstream notes(journal);
    notes << loaded.price << ' ' << loaded.holding.first << ' ' << loaded.holding.second << ' ' << loaded.plus << ' '
          << loaded.minus << ' ' << loaded.plusDays << ' ' << loaded.minusDays << std::endl;
    if (loaded.plus == 0) {
      Note(notes, {kSavings, 0});
      MoneyDI::Coin().Plus(kSavings);
    }
    try {
      for (;;) {
        EnterLevel(1);
        BuyFlashlights(notes, loaded.price);
        TapBack();
        player->Tap("PopupSelectPlayer.buttonBack");
        player->Until("the hub", [] { return PlayDriver::CanTap("MainMenuManager.buttonPlay"); });
        EarnCoins(notes);
      }
    } catch (...) {
      notes << "stopped" << std::endl;  // A run that cannot play on is no kill.
      throw;
    }
  }
};

TEST_F(Kills, AGameKilledWhileItBuysAndEarnsLoadsAStateItHadWithItsHistoryWhole) {
  const auto journal = files.Path() / "journal";
  std::mt19937 dice(7);
  std::set<Holding> possible{{0, 0}};
  Holding last{0, 0};
  std::int64_t added = 0;
  // The last launch only shows what the last kill left.
  for (int launch = 0; launch <= 120; ++launch) {
    std::filesystem::remove(journal);
    {
      const ChildProcess game([&] { Play(journal); });
      std::error_code notYet;
      for (int naps = 0; std::filesystem::file_size(journal, notYet) == 0 || notYet; ++naps) {
        ASSERT_LT(naps, 60'000) << "Launch " << launch << " did not reach the hub";
        std::this_thread::sleep_for(1ms);
      }
      std::this_thread::sleep_for(std::chrono::microseconds(dice() % 400'000));
    }
    std::ifstream notes(journal);
    Loaded in;
    notes >> in.price >> in.holding.first >> in.holding.second >> in.plus >> in.minus >> in.plusDays >> in.minusDays;
    ASSERT_TRUE(notes) << "launch " << launch;
    const auto [coins, lights] = in.holding;
    // Only the savings and the bonus add coins, and only flashlights take them.
    ASSERT_EQ(coins + in.price * lights, in.plus)
        << "at launch " << launch << ": " << coins << " coins, " << lights << " flashlights at " << in.price;
    ASSERT_EQ(coins, in.plus - in.minus) << "at launch " << launch
                                         << ": the history's totals disagree with the balance";
    ASSERT_EQ(in.plusDays, in.plus) << "at launch " << launch;
    ASSERT_EQ(in.minusDays, in.minus) << "at launch " << launch;
    ASSERT_THAT(possible, testing::Contains(in.holding)) << "at launch " << launch << ": a state the game never had";
    last = in.holding;
    added = in.plus;
    possible.clear();
    for (Holding next; notes >> next.first >> next.second;) possible.insert(next);
    ASSERT_TRUE(notes.eof()) << "Launch " << launch << " stopped playing before it was killed";
    possible.insert(last);
  }
  EXPECT_GT(last.second, 0) << "No purchase ever landed";
  EXPECT_GT(added, kSavings) << "No bonus ever landed";
}

}  // namespace
}  // namespace rq

#include <fstream>

#include "engine/scene/frame_loop.h"
#include "savegame/crash_states.h"
#include "savegame/save_test.h"
#include "savegame/storage/checksums.h"
#include "savegame/storage/commit_record.h"

namespace rq::Norvo::SaveGameSystem {
namespace {

using namespace testing;

constexpr int kStartCoins = 1'000;
constexpr int kPrice = 10;

/// What the player has, as the store holds it.
struct Holdings {
  int coins, items, spent, spentByDays;

  auto operator<=>(const Holdings&) const = default;
};

void PrintTo(const Holdings& h, std::ostream* out) {
  *out << fmt::format("coins {} items {} spent {} ({} by day)", h.coins, h.items, h.spent, h.spentByDays);
}

class SaveCrashStates : public SaveTest {
 protected:
  void SetUp() override { Launch(Install); }

  static void Begin(Database& db) {
    const FrameLoop::Section frame;
    db["inventory"]["coin"]["amount"].SetInt(kStartCoins);
    db["items"]["flashlight"]["count"].SetInt(0);
  }
  // A purchase changes the coins, the items and the history, which lie in files of their own, in one frame.
  static void Buy(Database& db, int day) {
    const FrameLoop::Section frame;
    SGNode& coins = db["inventory"]["coin"]["amount"];
    coins.SetInt(coins.GetInt() - kPrice);
    SGNode& items = db["items"]["flashlight"]["count"];
    items.SetInt(items.GetInt() + 1);
    SGNode& history = db["history"]["minus_coin"];
    history["total"].SetInt(history["total"].GetInt() + kPrice);
    history["days"][day].SetInt(history["days"][day].GetInt() + kPrice);
  }

  static Holdings HoldingsOf(Database& db) {
    SGNode& history = db["history"]["minus_coin"];
    int byDays = 0;
    for (SGNode& day : history["days"]) byDays += day.GetInt();
    return {.coins = db["inventory"]["coin"]["amount"].GetInt(),
            .items = db["items"]["flashlight"]["count"].GetInt(),
            .spent = history["total"].GetInt(),
            .spentByDays = byDays};
  }

  /// A commit record is named only once what it names is durable: each draft whole, or renamed to its target unless
  /// that was damaged since.
  static void ExpectCarriedOut(const CrashStates::State& state, const std::string& damage) {
    const auto record = state.find("FileSplit/db.0/commit.dat");
    if (record == state.end()) return;
    StorageServices::CommitRecord parsed;
    ASSERT_NO_THROW(parsed = StorageServices::CommitRecord::Parse(record->second)) << "a record that is not whole";
    for (const auto& rename : parsed.renames) {
      const auto draft = state.find("FileSplit/db.0/" + rename.draft);
      const auto target = state.find("FileSplit/db.0/" + rename.name);
      const bool whole = draft != state.end()
                             ? StorageServices::Checksum(draft->second) == rename.sum
                             : target != state.end() && (target->second == damage ||
                                                         StorageServices::Checksum(target->second) == rename.sum);
      EXPECT_TRUE(whole) << "the record names " << rename.draft << ", which a power loss may take";
    }
  }

  /// Every regular file's content below the folder.
  static std::multiset<std::string> Contents(const std::filesystem::path& folder) {
    std::multiset<std::string> contents;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
      if (entry.is_regular_file() && !entry.is_symlink()) {
        std::ifstream in(entry.path(), std::ios::binary);
        contents.insert({std::istreambuf_iterator<char>(in), {}});
      }
    }
    return contents;
  }
};

// Every state that a power loss can leave during a first start, two purchases and a start that sets damage aside
// loads as a state that the game had at the end of a frame, and destroys nothing damaged.
TEST_F(SaveCrashStates, EveryStateThatAPowerLossCanLeaveLoadsAStateTheGameHad) {
  const std::filesystem::path saves = dataFolder.Path() / "SaveGame";
  CrashStates disk(saves);
  std::vector<Holdings> had{{}};
  std::string inventoryFile;
  {
    const auto db = Open("0", disk);
    Begin(*db);
    inventoryFile = fmt::format("n.{}.dat", (*db)["inventory"]["coin"].NodeId());
    db->SaveAllChangesImmediately();
    had.push_back(HoldingsOf(*db));
  }
  for (int day = 1; day <= 2; ++day) {
    const auto db = Open("0", disk);
    Buy(*db, day);
    db->SaveAllChangesImmediately();
    had.push_back(HoldingsOf(*db));
  }
  const std::string damage(Read(Folder() / inventoryFile).size(), 'x');
  disk.Overwrite(Folder() / inventoryFile, damage);
  {
    const auto db = Open("0", disk);
    EXPECT_EQ(HoldingsOf(*db), had[2]);  // The purchase before, whole.
  }
  log.Take(Log::Level::Warning);
  ASSERT_GT(disk.Steps(), 100U);

  std::set<int> reached;
  const std::size_t states = disk.ForEachState([&](const CrashStates::State& state, std::size_t prefix) {
    if (HasFailure()) return;
    SCOPED_TRACE(fmt::format("after {} of {} steps", prefix, disk.Steps()));
    ExpectCarriedOut(state, damage);
    disk.Materialize(state);
    const bool damaged = Contents(saves).contains(damage);
    Holdings now;
    {
      std::unique_ptr<Database> db;
      ASSERT_NO_THROW(db = Open());
      now = HoldingsOf(*db);
    }
    ASSERT_THAT(had, Contains(now)) << "a state that never was";
    reached.insert(static_cast<int>(std::ranges::find(had, now) - had.begin()));
    if (now != Holdings{}) {
      EXPECT_EQ(now.coins + kPrice * now.items, kStartCoins);
      EXPECT_EQ(now.coins, kStartCoins - now.spent);
      EXPECT_EQ(now.spent, now.spentByDays);
    }
    if (damaged) EXPECT_TRUE(Contents(saves).contains(damage)) << "the damaged file was destroyed";
    log.Take(Log::Level::Warning);
    log.TakeErrors();
    log.TakeExceptions();
  });
  // Crashes fell before, inside and after each commit.
  EXPECT_THAT(reached, ElementsAre(0, 1, 2, 3));
  RecordProperty("crash_states", static_cast<int>(states));
  std::printf("%zu crash states from %zu steps held\n", states, disk.Steps());
}

}  // namespace
}  // namespace rq::Norvo::SaveGameSystem

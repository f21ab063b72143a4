#include <sys/mman.h>
#include <unistd.h>

#include "engine/scene/frame_loop.h"
#include "savegame/save_test.h"
#include "support/child_process.h"

namespace rq::Norvo::SaveGameSystem {
namespace {

using namespace testing;

constexpr int kStartCoins = 100'000;
constexpr int kPrice = 10;
constexpr int kPrize = 50;
constexpr int kCrashed = 42;

/// Ends the process before its operation number `crashAt` that changes the disk, counting from when it is armed. A
/// crash before an operation that only looks finds the disk as it is before the next one that changes it.
struct CrashingDisk final : FileSystem {
  int crashAt = 0;
  bool armed = false;
  int* counted = nullptr;  ///< Where the number of operations so far is kept, when it must outlive the process.

 protected:
  void Before(Operation operation, const Path&) override {
    if (!armed || operation == Operation::Open || operation == Operation::Read || operation == Operation::List) return;
    const int number = ++*counted;
    if (number == crashAt) _exit(kCrashed);
  }
};

/// What the player has, as the store holds it.
struct Holdings {
  int coins, items, level, wins, played, plus, minus, plusDays, minusDays, quests;

  auto operator<=>(const Holdings&) const = default;
};

void PrintTo(const Holdings& h, std::ostream* out) {
  *out << fmt::format("coins {} items {} level {} wins {} played {} plus {} ({} by day) minus {} ({} by day) quests {}",
                      h.coins, h.items, h.level, h.wins, h.played, h.plus, h.plusDays, h.minus, h.minusDays, h.quests);
}

class SaveCrash : public SaveTest {
 protected:
  void SetUp() override { Launch(Install); }

  // Each of these is one frame of play, as the game makes it: a purchase, a win, a finished quest.
  static void AddHistory(Database& db, const std::string& kind, int day, int amount) {
    SGNode& history = db["history"][kind];
    history["total"].SetInt(history["total"].GetInt() + amount);
    history["days"][day].SetInt(history["days"][day].GetInt() + amount);
  }
  static void Buy(Database& db, int day) {
    const FrameLoop::Section frame;
    SGNode& coins = db["inventory"]["coin"]["amount"];
    coins.SetInt(coins.GetInt() - kPrice);
    SGNode& items = db["items"]["flashlight"]["count"];
    items.SetInt(items.GetInt() + 1);
    AddHistory(db, "minus_coin", day, kPrice);
  }
  static void Win(Database& db, int day) {
    const FrameLoop::Section frame;
    db["progress"]["rovat"]["level"].SetInt(db["progress"]["rovat"]["level"].GetInt() + 1);
    SGNode& stats = db["stats"]["rovat"];
    stats["wins"].SetInt(stats["wins"].GetInt() + 1);
    stats["played"].SetInt(stats["played"].GetInt() + 1);
    SGNode& coins = db["inventory"]["coin"]["amount"];
    coins.SetInt(coins.GetInt() + kPrize);
    AddHistory(db, "plus_coin", day, kPrize);
  }
  // A quest's node goes, and its reward of coins comes, together.
  static void FinishQuest(Database& db, int day) {
    const FrameLoop::Section frame;
    for (SGNode& quest : db["quests"]) {
      const std::string key = quest.Key();
      db["quests"].DeleteChild(key);
      break;
    }
    SGNode& coins = db["inventory"]["coin"]["amount"];
    coins.SetInt(coins.GetInt() + kPrize);
    AddHistory(db, "plus_coin", day, kPrize);
    db["stats"]["rovat"]["wins"].SetInt(db["stats"]["rovat"]["wins"].GetInt() + 1);
    db["stats"]["rovat"]["played"].SetInt(db["stats"]["rovat"]["played"].GetInt() + 1);
    db["progress"]["rovat"]["level"].SetInt(db["progress"]["rovat"]["level"].GetInt() + 1);
  }

  static void Begin(Database& db) {
    const FrameLoop::Section frame;
    db["inventory"]["coin"]["amount"].SetInt(kStartCoins);
    for (int quest = 0; quest < 3; ++quest) db["quests"][quest]["goal"]["count"].SetInt(quest + 1);
  }

  /// The play of the crashing run: two flushes of several frames each.
  static std::vector<Holdings> PlayAndSave(Database& db) {
    std::vector<Holdings> saved;
    Buy(db, 1);
    Win(db, 1);
    Buy(db, 2);
    db.SaveAllChangesImmediately();
    saved.push_back(HoldingsOf(db));
    Buy(db, 2);
    FinishQuest(db, 3);
    Buy(db, 3);
    Win(db, 3);
    db.SaveAllChangesImmediately();
    saved.push_back(HoldingsOf(db));
    return saved;
  }

  static int SumOfDays(SGNode& history) {
    int sum = 0;
    for (SGNode& day : history["days"]) sum += day.GetInt();
    return sum;
  }

  static Holdings HoldingsOf(Database& db) {
    SGNode& plus = db["history"]["plus_coin"];
    SGNode& minus = db["history"]["minus_coin"];
    return {.coins = db["inventory"]["coin"]["amount"].GetInt(),
            .items = db["items"]["flashlight"]["count"].GetInt(),
            .level = db["progress"]["rovat"]["level"].GetInt(),
            .wins = db["stats"]["rovat"]["wins"].GetInt(),
            .played = db["stats"]["rovat"]["played"].GetInt(),
            .plus = plus["total"].GetInt(),
            .minus = minus["total"].GetInt(),
            .plusDays = SumOfDays(plus),
            .minusDays = SumOfDays(minus),
            .quests = db["quests"].ChildCount()};
  }

  /// What must hold of any state that the game had at the end of a frame.
  static void ExpectWhole(const Holdings& h) {
    EXPECT_EQ(h.coins + kPrice * h.items - kPrize * h.wins, kStartCoins);
    EXPECT_EQ(h.coins, kStartCoins + h.plus - h.minus);
    EXPECT_EQ(h.plus, h.plusDays);
    EXPECT_EQ(h.minus, h.minusDays);
    EXPECT_EQ(h.level, h.wins);
    EXPECT_EQ(h.played, h.wins);
  }

  /// Replaces the database's folder with a copy of another.
  void Restore(const std::filesystem::path& from) {
    std::filesystem::remove_all(Folder("FileSplit"));
    std::filesystem::create_directories(Folder("FileSplit"));
    std::filesystem::copy(from, Folder(), std::filesystem::copy_options::recursive);
  }

  /// Runs `body` in a child whose disk ends the process before operation `crashAt` once armed, and returns how many
  /// operations it counted.
  int RunCrashing(int crashAt, const std::function<void(CrashingDisk&)>& body) {
    int* const counted =
        static_cast<int*>(mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    *counted = 0;
    {
      ChildProcess child([&] {
        CrashingDisk disk;
        disk.crashAt = crashAt;
        disk.counted = counted;
        body(disk);
      });
      // The child ends with success, or is ended by the disk.
      static_cast<void>(child.Join());
    }
    const int result = *counted;
    munmap(counted, sizeof(int));
    return result;
  }

  /// The folder holds the documents and their companions, and nothing left over from a commit.
  void ExpectTidy() {
    for (const std::string& name : List(Folder())) {
      EXPECT_FALSE(StorageServices::SaveFolder::IsDraft(name)) << name;
      EXPECT_NE(name, "commit.dat");
    }
    EXPECT_THAT(List(Folder("FileSplit")), ElementsAre("db.0"));
  }
};

// A crash before any single operation of two flushes, and then again before any single operation of the recovery that
// follows it, leaves the state of one of the flushes, whole.
TEST_F(SaveCrash, AtEveryOperationOfAFlushAndOfItsRecoveryAFrameLandsWholeOrNotAtAll) {
  SKIP_UNLESS_PROCESSES_COPY();
  const auto pristine = dataFolder.Path() / "pristine";
  Holdings before;
  {
    const auto db = Open();
    Begin(*db);
    db->SaveAllChangesImmediately();
    before = HoldingsOf(*db);
  }
  std::filesystem::copy(Folder(), pristine);

  std::vector<Holdings> saved;
  {
    const auto db = Open();
    saved = PlayAndSave(*db);
  }
  ASSERT_THAT(saved, SizeIs(2));
  for (const Holdings& state : saved) ExpectWhole(state);
  Restore(pristine);

  const auto play = [](CrashingDisk& disk) {
    auto db = Open("0", disk);
    disk.armed = true;
    PlayAndSave(*db);
    db.reset();
  };
  const int operations = RunCrashing(0, play);
  ASSERT_GT(operations, 40);

  const auto afterCrash = dataFolder.Path() / "after";
  int recoveries = 0;
  bool recordSeen = false;
  std::set<int> statesSeen;
  for (int crashAt = 1; crashAt <= operations + 1 && !HasFailure(); ++crashAt) {
    SCOPED_TRACE(crashAt);
    Restore(pristine);
    RunCrashing(crashAt, play);
    std::filesystem::remove_all(afterCrash);
    std::filesystem::copy(Folder(), afterCrash, std::filesystem::copy_options::recursive);

    const auto reopen = [](CrashingDisk& disk) {
      disk.armed = true;
      Open("0", disk);
    };
    // The recovery that rolls a whole commit forward, from the first crash after its record was named, is itself
    // crashed at each of its operations; any later crash leaves less for a recovery to do.
    const bool rollsForward = std::filesystem::exists(afterCrash / "commit.dat");
    const bool firstOfRecord = rollsForward && !std::exchange(recordSeen, true);
    if (!rollsForward) recordSeen = false;
    const int recovery = firstOfRecord ? RunCrashing(0, reopen) : 0;
    for (int recoveryCrashAt = 1; recoveryCrashAt <= recovery + 1; ++recoveryCrashAt) {
      SCOPED_TRACE(fmt::format("and in the recovery at {}", recoveryCrashAt));
      Restore(afterCrash);
      RunCrashing(recoveryCrashAt, reopen);
      const auto db = Open();
      const Holdings now = HoldingsOf(*db);
      ExpectWhole(now);
      EXPECT_THAT(now, AnyOf(before, saved[0], saved[1]));
      statesSeen.insert(now == before ? 0 : now == saved[0] ? 1 : 2);
      ExpectTidy();
      ++recoveries;
    }
  }
  // Every state was reached by some crash, so the crashes did fall inside the flushes.
  EXPECT_THAT(statesSeen, ElementsAre(0, 1, 2));
  RecordProperty("crash_points", operations + 1);
  RecordProperty("restarts_checked", recoveries);
  std::printf("%d crash points in two flushes, %d restarts checked\n", operations + 1, recoveries);
}

}  // namespace
}  // namespace rq::Norvo::SaveGameSystem

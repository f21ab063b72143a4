#include <csignal>

#include <sys/mman.h>

#include "savegame/save_test.h"
#include "savegame/storage/file_merge.h"
#include "support/child_process.h"

namespace rq::Norvo::SaveGameSystem {
namespace {

using namespace testing;
using namespace Security::SGAesEncrypt;

class SaveSurvival : public SaveTest {
 protected:
  void SetUp() override { Launch(Install); }

  /// One round of play: changes values at three depths, adds an entry and deletes the older ones. It can be repeated.
  static void Play(Database& db, int round) {
    const auto lock = db.Lock();
    db["top"].SetInt(round);
    db["a"]["value"].SetInt(round);
    db["a"]["b"]["value"].SetInt(round);
    db["list"][round]["inner"]["round"].SetInt(round);
    db["list"].DeleteAllChild([&](SGNode& entry) { return entry.Key() != std::to_string(round); });
  }

  /// Every value is that of a round in the range, every entry has its files, and no id can be handed out again.
  /// Only while a write fails may the newest entry still be without its content, since the other files are written.
  void ExpectRounds(Database& db, int oldest, int newest, bool failing = false) {
    const auto inRange = AllOf(Ge(oldest), Le(newest));
    EXPECT_THAT(db["top"].GetInt(), inRange);
    EXPECT_THAT(db["a"]["value"].GetInt(), inRange);
    EXPECT_THAT(db["a"]["b"]["value"].GetInt(), inRange);
    EXPECT_EQ(db["list"].ChildCount(), 1);
    for (SGNode& entry : db["list"]) {
      EXPECT_EQ(std::to_string(entry["inner"]["round"].GetInt(failing ? newest : 0)), entry.Key());
    }
    if (!dynamic_cast<Split*>(&db.StorageService())) return;
    for (const std::string& name : List(Folder("FileSplit/db." + db.DatabaseId()))) {
      if (name.starts_with("n.")) EXPECT_LE(std::stoi(name.substr(2)), db.NodeIdSeq());
    }
  }

  /// Fails the Nth operation of a round, and with `lasting` all after it until the round is over, for every N.
  template <class Storage>
  void FailEachOperation(bool lasting) {
    for (int failing = 1;; ++failing) {
      SCOPED_TRACE(failing);
      const std::string id = fmt::format("{}-{:030}", lasting, failing);
      Play(*Open<Storage>(id), 1);

      WatchedFiles disk;
      int operations = 0;
      bool healed = false;
      disk.hook = [&](auto, auto) {
        if (!healed && (++operations == failing || (lasting && operations > failing))) throw IoError("Injected");
      };
      std::unique_ptr<Database> db;
      bool played = false;
      const auto attempt = [&] {
        if (!db) db = Open<Storage>(id, disk);
        if (!played) Play(*db, 2);
        played = true;
        db->SaveAllChangesImmediately();
      };
      Log::Guard(attempt);
      // Reading can add nodes, so it is done on a copy. Only the start of a long id counts for the password's key.
      const std::string kind = std::same_as<Storage, Split> ? "FileSplit/db." : "FileMerge2/db.";
      std::filesystem::copy(Folder(kind + id), Folder(kind + id + "copy"));
      ExpectRounds(*Open<Storage>(id + "copy"), 1, 2, true);
      healed = true;
      attempt();
      ExpectRounds(*Open<Storage>(id), 2, 2);
      if (operations < failing) return;
      EXPECT_THAT(log.TakeExceptions(), Each(HasSubstr("Injected")));
    }
  }
};

TEST_F(SaveSurvival, AKillAtAnyMomentLeavesOldOrNewValues) {
  SKIP_UNLESS_PROCESSES_COPY();
  void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  auto& saved = *new (shared) std::atomic<int>(1);
  Play(*Open(), saved);

  const auto playUntilKilled = [&](FileSystem& disk) {
    for (const auto db = OpenWithWriter("0", disk);; ++saved) {
      Play(*db, saved + 1);
      db->SaveAllChangesImmediately();
    }
  };
  for (int moment = 1; moment <= 60 && !HasFailure(); ++moment) {
    SCOPED_TRACE(moment);
    {
      WatchedFiles disk;
      disk.hook = [left = 5 * moment](auto, auto) mutable {
        if (--left == 0) raise(SIGKILL);
      };
      EXPECT_FALSE(ChildProcess([&] { playUntilKilled(disk); }).Join());
    }
    ExpectRounds(*Open(), saved, saved + 1);
    {
      const ChildProcess writer([&] { playUntilKilled(FileSystem::Real()); });
      std::this_thread::sleep_for(std::chrono::microseconds(370 * moment));
    }
    ExpectRounds(*Open(), saved, saved + 1);
  }
  EXPECT_GT(saved, 20);
  EXPECT_THAT(List(Folder("FileSplit")), ElementsAre("db.0"));
}

TEST_F(SaveSurvival, NothingIsLostOnceAFaultHasPassed) {
  for (const bool lasting : {false, true}) {
    FailEachOperation<Split>(lasting);
    FailEachOperation<StorageServices::StorageService_FileMerge2>(lasting);
  }
  EXPECT_THAT(List(Folder("FileSplit")), Each(AnyOf(StartsWith("db."), StartsWith("damaged-"))));
}

TEST_F(SaveSurvival, AFolderThatCannotBeReadIsMovedAside) {
  struct Damage {
    std::string file;
    std::optional<std::string> content;
    bool encrypted;
  };
  // Without a password, or without any generation of the top level, nothing leads to the nodes' files any more.
  const Damage cases[] = {
      {"dbp.dat", "not base64!", false},
      {"dbp.dat", "AAAA", false},
      {"dbp.dat", " ", false},
      {"dbp.dat", std::nullopt, false},
      {"db.dat", std::nullopt, false},
      {"db.dat", "", false},
      {"db.dat", "torn", false},
      {"db.dat", "]", true},
      {"db.dat", "{childs:{x:{nType:80,val:x}}}", true},
  };
  int count = 0;
  for (const auto& [file, content, encrypted] : cases) {
    SCOPED_TRACE(++count);
    std::filesystem::remove_all(Folder("FileSplit"));
    Play(*Open(), count);
    const std::string node = Read(Folder() / "n.101.dat");
    if (!content) std::filesystem::remove(Folder() / file);
    std::filesystem::remove(Folder() / (file + ".prev"));
    if (content)
      dataFolder.Write(Folder() / file,
                       encrypted ? AsText(EncryptStringToBytes(*content, Password(Folder()))) : *content);

    EXPECT_EQ(Open()->ChildCount(), 0);
    EXPECT_THAT(List(Folder()), UnorderedElementsAre("dbp.dat", "dbp.dat.prev", "dbp.dat.sum"));
    bool kept = false;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Folder("FileSplit"))) {
      kept = kept || (entry.path().filename() == "n.101.dat" && Read(entry.path()) == node);
    }
    EXPECT_TRUE(kept);
    log.TakeExceptions();
  }
  EXPECT_THAT(log.TakeErrors(), AllOf(SizeIs(2), Each("Get DB Pass Error -> Delete database and re-create")));
}

TEST_F(SaveSurvival, AFlippedBitAnywhereDestroysNoFile) {
  // The cipher notices only a flip near the end; any other garbles sixteen bytes of a text that may still parse.
  const auto healthy = dataFolder.Path() / "healthy";
  dataFolder.Write(Folder() / "dbp.dat", EncryptString("a password", Security::SgPassManager::GetP("0")));
  Play(*Open(), 1);
  std::filesystem::rename(Folder(), healthy);

  for (const std::string name : {"db.dat", "n.101.dat"}) {
    const std::string intact = Read(healthy / name);
    for (size_t at = 0; at < intact.size(); at += 5) {
      SCOPED_TRACE(fmt::format("{} at {}", name, at));
      std::filesystem::remove_all(Folder("FileSplit"));
      std::filesystem::create_directories(Folder());
      std::filesystem::copy(healthy, Folder());
      std::string flipped = intact;
      flipped[at] ^= 1;
      dataFolder.Write(Folder() / name, flipped);

      auto db = Open();
      (*db)["new"].SetInt(1);
      (*db)["a"]["new"].SetInt(1);
      db.reset();
      EXPECT_EQ(FileSystem::Real().Read(Folder("FileSplit/damaged-1.db.0") / name), flipped);
    }
  }
  log.TakeExceptions();
  log.TakeErrors();
}

TEST_F(SaveSurvival, ACounterThatLagsBehindTheFilesHandsOutNoneOfTheirIds) {
  (*Open())["a"]["x"];
  const std::string earlier = Read(Folder() / "db.dat");
  const std::string earlierSums = Read(Folder() / "db.dat.sum");
  (*Open())["a"]["b"]["value"].SetInt(1);
  // Whole, with its own checksums, as a copy from a backup would be.
  dataFolder.Write(Folder() / "db.dat", earlier);
  dataFolder.Write(Folder() / "db.dat.sum", earlierSums);

  (*Open())["other"]["value"].SetInt(2);
  EXPECT_EQ((*Open())["a"]["b"]["value"].GetInt(), 1);
}

}  // namespace
}  // namespace rq::Norvo::SaveGameSystem

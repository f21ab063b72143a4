/*
 * Tests how a database reaches the disk and comes back: file contents and encryption, the order of
 * disk operations in a flush, the timing of the background writer, and saving from several
 * threads, on pause, on quit and inside a frame. Tests that need exact control use Open, which
 * stops the writer, so that a save or the closing of the database does the writing; the others use
 * OpenWithWriter. Results are mostly checked by reading the files or by opening the database
 * again. WatchedFiles lets a test record, stall or fail single operations.
 */
#include <future>

#include <fcntl.h>

#include "base/platform.h"
#include "engine/scene/component.h"
#include "engine/scene/frame_loop.h"
#include "savegame/save_test.h"
#include "savegame/security/base64.h"
#include "savegame/storage/file_merge.h"
#include "savegame/storage/save_status.h"

namespace rq::Norvo::SaveGameSystem {
namespace {

using namespace testing;
using namespace Security;
using namespace SGAesEncrypt;
using namespace StorageServices;

class SaveFiles : public SaveTest {
 protected:
  void SetUp() override { Launch(Install); }

  // Saves, changes and closes a database of one store type, then compares its one file with what
  // `expected` builds from the folder's password. After that it reopens the file, damages it and
  // checks that opening fails without touching it.
  template <class Storage>
  void ExpectSingleFile(const std::string& kind, const std::function<std::string(const std::string& key)>& expected) {
    const auto folder = Folder(kind + "/db.0");
    auto db = Open<Storage>();
    (*db)["bag"]["coins"].SetLong(120);
    (*db)["bag"]["gone"]["x"];
    db->SaveAllChangesImmediately();
    (*db)["bag"].DeleteChild("gone");
    // The deleted node had taken the id after bag's 101. Setting the counter back to 101 makes the
    // file match `top`.
    db->SetNodeIdSeq(101);
    db->StorageService().SetDatabaseChanged(*db);
    // Closing writes the deletion and the counter, because the background writer is stopped.
    db.reset();
    EXPECT_EQ(Read(folder / "db.dat"), expected(Password(folder))) << kind;
    EXPECT_THAT(List(folder), UnorderedElementsAre("db.dat", "dbp.dat"));

    db = Open<Storage>();
    EXPECT_THROW(db->InitializeAllChild(), NotSupportedError);
    EXPECT_EQ((*db)["bag"]["coins"].GetInt(), 120);
    db.reset();
    // The text is too broken to decode. The store must report this and leave the file alone, as a
    // later save over it would destroy what might still be recovered.
    FileSystem::Real().Write(folder / "db.dat", "damaged");
    EXPECT_THROW(Open<Storage>(), FormatError) << kind;
    EXPECT_EQ(Read(folder / "db.dat"), "damaged");
  }

  // The two documents that the tests expect. A child with a value of its own stands inside its
  // parent's text, while bag is named by id 101 and has its content in the document n.101.
  const std::string top = R"({"nIdSeq":101,"cSeq":-1,"childs":{"bag":{"nType":1,"nId":101}}})";
  const std::string bag = R"({"cSeq":-1,"childs":{"coins":{"nType":22,"val":120}}})";
};

TEST_F(SaveFiles, AreThoseThatTheOpensslCommandMakes) {
  // printf %s TEXT | openssl enc -aes-256-cbc -K KEY -iv IV -base64 -A
  const std::string topCipher =
      Base64::Decode("4MtxzN8mV/FdhsHAi+DqJmtvkG84jssn2/cggnx3NDNhUbv2bfiTuYPFHwgnQULnmj5oapJG/9+3sXv5xcD+9Q==");
  const std::string bagCipher =
      Base64::Decode("OMEvk67ik5w6TEeat8os3PIWYsF92zYenRq3j2iPFo8rjy1A/cihSqrfVBwKntcbs1nt62FZPYGM+uzObqgy8g==");
  // The password is stored encrypted. A fixed one makes the ciphertext repeatable, so the files
  // can be compared byte for byte.
  dataFolder.Write(Folder() / "dbp.dat", "BM5XR6ByqJd9XuPxoOa2mswhkKBrHCRFID8YyvnxcXHyG3WKgHpXXQbSkbvX3y/P");
  EXPECT_EQ(Password(Folder()), "abcdefghijklmnopqrstuvwxyz012345");

  (*Open())["bag"]["coins"].SetLong(120);
  // The temporary database above was closed at the end of its statement, which wrote both files.
  // They hold raw cipher bytes, not Base64: the 63 bytes of `top` are padded to 64.
  EXPECT_EQ(Read(Folder() / "db.dat"), topCipher);
  EXPECT_EQ(Read(Folder() / "n.101.dat"), bagCipher);
  EXPECT_EQ((*Open())["bag"]["coins"].GetLong(), 120);
}

TEST_F(SaveFiles, CipherFitsKeysAndRefusesDamage) {
  // Keys given as text are made exactly 32 bytes long: é becomes a single question mark, and 30
  // spaces fill up the rest.
  EXPECT_EQ(AsText(GetKeyBytes("é5")), "?5" + std::string(30, ' '));
  // A key of 40 characters is cut to 32, and an int is encrypted as its four bytes, lowest first.
  EXPECT_EQ(EncryptInt(-2, std::string(40, 'k')), EncryptBytes(Bytes{0xFE, 0xFF, 0xFF, 0xFF}, Bytes(32, 'k')));
  EXPECT_EQ(DecryptInt(EncryptInt(INT32_MIN, "key"), CreateDecryptor("key")), INT32_MIN);
  // Padding always adds at least one byte, so empty bytes become a full block of 16. Empty text is
  // the exception below and stays empty.
  EXPECT_EQ(EncryptBytes({}, "key").size(), 16U);
  EXPECT_EQ(EncryptString("", "key"), "");
  // A key given as bytes is neither padded nor cut, so 31 bytes are refused.
  EXPECT_THROW(EncryptString("text", Bytes(31)), ArgumentError);
  EXPECT_THROW(DecryptString(EncryptString("text", "key"), "other"), CryptographicError);
  EXPECT_THROW(DecryptBytes(Bytes(15), "key"), CryptographicError);
  // In order: a length that is no multiple of four, padding before the end twice, too much
  // padding, and a character outside the alphabet.
  for (const char* text : {"abc", "a=bc", "ab=c", "a===", "ab*d"}) {
    EXPECT_THROW(Base64::Decode(text), FormatError) << text;
  }

  // A blank password file counts as having none, so a new password is made and stored. Its 32
  // characters are padded to 48 bytes, which are 64 characters in Base64.
  dataFolder.Write(Folder() / "dbp.dat", " \n");
  EXPECT_THAT(Password(Folder()), AllOf(MatchesRegex("[a-zA-Z0-9!#$%&()*@^]{32}"), Ne(SgPassManager::RandomDbPass())));
  EXPECT_EQ(Read(Folder() / "dbp.dat").size(), 64U);
}

TEST_F(SaveFiles, SingleFileStoresKeepTheirEncodings) {
  // Documents go into a JSON string, so their own quotes have to be escaped.
  const auto object = [](const std::string& first, const std::string& second) {
    return R"({"db":")" + SGJsonNode::Escape(first) + R"(","n.101":")" + SGJsonNode::Escape(second) + "\"}";
  };
  // Nothing is escaped here. The list can be split at its commas because both callers pass Base64
  // text, which has none.
  const auto list = [](const std::string& first, const std::string& second) {
    return "db," + first + ",n.101," + second;
  };
  // The four stores differ in container and in what is encrypted: the whole JSON object, each
  // entry of a list, the whole list of Base64 entries, or each entry of a JSON object.
  ExpectSingleFile<StorageService_FileMerge>("FileMerge",
                                             [&](auto key) { return EncryptString(object(top, bag), key); });
  ExpectSingleFile<StorageService_FileMerge2>(
      "FileMerge2", [&](auto key) { return list(EncryptString(top, key), EncryptString(bag, key)); });
  ExpectSingleFile<StorageService_FileMerge3>(
      "FileMerge3", [&](auto key) { return EncryptString(list(Base64::Encode(top), Base64::Encode(bag)), key); });
  ExpectSingleFile<StorageService_FileMerge4>(
      "FileMerge4", [&](auto key) { return object(EncryptString(top, key), EncryptString(bag, key)); });
}

TEST_F(SaveFiles, AFlushNamesItsCommitOnlyOnceEveryNewFileIsOnTheDisk) {
  WatchedFiles disk;
  // Ids are handed out in order of creation: untouched gets 101, list 102 and old 103. The node
  // added later gets 104.
  const auto db = Open("0", disk);
  (*db)["untouched"]["x"];
  (*db)["list"]["old"]["x"];
  db->SaveAllChangesImmediately();

  std::vector<std::string> steps;
  disk.hook = [&](std::string_view operation, const auto& path) {
    std::string name = path.filename().string();
    // Replaces the last 37 characters of a draft's name with a fixed ending, so that the steps can
    // be compared with a fixed list.
    if (StorageServices::SaveFolder::IsDraft(name)) name = name.substr(0, name.size() - 37) + ".draft";
    // Opening and listing are left out. Reads would be recorded, so the expected list also shows
    // that this flush reads no file.
    if (operation != "open" && operation != "list") steps.push_back(std::string(operation) + " " + name);
  };
  (*db)["list"].DeleteChild("old");
  // Three changes to one node before a flush must lead to one write of n.104.dat.
  for (int value = 0; value < 3; ++value) (*db)["list"]["new"]["x"].SetInt(value);
  db->SaveAllChangesImmediately();
  std::vector<std::string> expected;
  // The new node is written with its first generation before.
  const char* const drafts[] = {"db.dat",         "db.dat.sum", "n.104.dat",     "n.104.dat.sum",
                                "n.104.dat.prev", "n.102.dat",  "n.102.dat.sum", "commit.dat"};
  for (const char* name : drafts) {
    expected.push_back(fmt::format("create {}.draft", name));
    expected.push_back(fmt::format("write {}.draft", name));
  }
  // Syncing starts only after the last draft is written, and all drafts are synced before any of
  // them is renamed.
  for (const char* name : drafts) expected.push_back(fmt::format("sync {}.draft", name));
  // The rename of commit.dat is the turning point: before it the old files are untouched. After
  // it, each existing file first gets a .prev name for its old content, then the draft takes its
  // place. The deleted node's files go only when the new ones are in place, and commit.dat goes
  // last, after the folder is synced. The unchanged n.101.dat does not appear at all.
  std::ranges::copy(std::vector<std::string>{"syncdir db.0",          "rename commit.dat",
                                             "syncdir db.0",          "link db.dat.prev.draft",
                                             "rename db.dat.prev",    "remove db.dat.prev.draft",
                                             "rename db.dat",         "rename db.dat.sum",
                                             "rename n.104.dat",      "rename n.104.dat.sum",
                                             "rename n.104.dat.prev", "link n.102.dat.prev.draft",
                                             "rename n.102.dat.prev", "remove n.102.dat.prev.draft",
                                             "rename n.102.dat",      "rename n.102.dat.sum",
                                             "remove n.103.dat",      "remove n.103.dat.prev",
                                             "remove n.103.dat.sum",  "syncdir db.0",
                                             "remove commit.dat",     "syncdir db.0"},
                    std::back_inserter(expected));
  // Where a file can have no second name, not even a copy, it becomes its generation before by a rename alone.
  const auto probe = dataFolder.Write("probe", "");
  // Tries a link in the test's own data folder, since support depends on the file system. The link
  // steps stay expected either way, because the hook runs before an operation is attempted.
  if (Platform::LinkFile(AT_FDCWD, probe.c_str(), (dataFolder.Path() / "probe.link").c_str()) != 0) {
    std::erase_if(expected, [](const std::string& step) {
      return step.starts_with("remove n.102.dat.prev.draft") || step.starts_with("remove db.dat.prev.draft");
    });
  }
  EXPECT_THAT(steps, ElementsAreArray(expected));
}

TEST(FlushSchedule, GathersABurstButNotForEver) {
  // Runs a schedule with changes noted up to the given time and returns when its first three
  // flushes came due.
  const auto flushes = [](WriterTiming timing, std::uint64_t changesUntil) {
    FlushSchedule schedule(timing);
    std::vector<std::uint64_t> times;
    for (; times.size() < 3; schedule.Advance()) {
      // Asked before the change of the same moment is noted, so that change counts toward the next
      // flush.
      if (schedule.IsDue()) {
        times.push_back(schedule.Now());
        schedule.NoteFlush();
      }
      if (schedule.Now() <= changesUntil) schedule.NoteChange();
    }
    return times;
  };
  // Changes that stop at 20 hold the first flush back until 60; with nothing new it then comes due
  // every 20. Changes that never pause cannot delay it beyond 120 after the flush before.
  EXPECT_THAT(flushes({}, 20), ElementsAre(60, 80, 100));
  EXPECT_THAT(flushes({}, 1000), ElementsAre(120, 240, 360));
}

using SaveFacade = SaveTest;

TEST_F(SaveFacade, LogsDatabasesInAndOut) {
  // This fixture does not launch in SetUp, so nothing is installed yet and there is no default
  // database to give.
  EXPECT_THROW(SaveGame::Default(), ArgumentError);
  Launch(Install);
  Database& player = SaveGame::Login("Player");
  // Login turns ids into lower case, but IsLoggedIn and SetDefaultDatabase take them as they are.
  // That is why "Player" is unknown to both.
  EXPECT_TRUE(SaveGame::IsLoggedIn("player") && !SaveGame::IsLoggedIn("Player"));
  EXPECT_EQ(&SaveGame::Login("PLAYER"), &player);
  SaveGame::SetDefaultDatabase("Player");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(EndsWith("default: Player")));
  SaveGame::SetDefaultDatabase("player");
  // The reference is used again after the logout. Changing the closed database must do no harm,
  // but the 2 must not reach the disk: the next login still reads 1.
  SGNode& held = SaveGame::Default()["a"];
  held.SetInt(1);
  SaveGame::Logout("player");
  held.SetInt(2);
  player.SaveAllChangesImmediately();
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Cannot save because database closed"));
  EXPECT_EQ(SaveGame::Login("player")["a"].GetInt(), 1);

  // Logging out the default database makes "0" the default again.
  Database& first = SaveGame::Default();
  EXPECT_EQ(first.DatabaseId(), "0");
  first.CloseDatabase();
  EXPECT_EQ(&SaveGame::Default(), &first);
  EXPECT_FALSE(SaveGame::Login().IsDatabaseClosed() || SaveGame::Default().IsDatabaseClosed());
  EXPECT_EQ(&SaveGame::Shared(), &SaveGame::Shared());
  EXPECT_FALSE(SaveGame::IsLoggedIn("shared"));

  // Ids become part of a folder's name, so those with path separators are refused. The listing
  // below shows that they left no folder behind.
  for (const char* id : {"/../../x", "a/b", "..\\x"}) EXPECT_THROW(SaveGame::Login(id), ArgumentError) << id;
  EXPECT_THAT(List(Folder("FileSplit")), UnorderedElementsAre("db.0", "db.player", "db.shared"));
}

// Changes the save while the scene is being destroyed, so the value survives only if the last
// write on quitting comes after that.
struct SavesLast final : Component {
  void OnDestroy() override { SaveGame::Default()["last"].SetInt(3); }
};

TEST_F(SaveFacade, PausingAndQuittingWriteWhatIsPending) {
  SKIP_UNLESS_PROCESSES_COPY();
  EarlierRun([&] {
    Launch([] {
      Install();
      Types::Register<SavesLast>("SavesLast");
    });
    LoadScene("objects: [{name: Keeper, SavesLast: {}}]");
    // With the writer stopped, pausing and quitting are what brings the changes to the disk.
    static_cast<Split&>(SaveGame::Default().StorageService()).StopThreadUpdateToDisk();
    SaveGame::Default()["paused"].SetInt(1);
    Application::SetPaused(PauseReason::Background, true);
    EXPECT_THAT(Stored("db.dat"), HasSubstr("paused"));
    // Keeps the password in the save so that the next run can tell whether the preferences still
    // give the same one, rather than a new one.
    SaveGame::Default()["quit"]["x"].SetString(SgPassManager::GetOrCreateDbPassInPlayerPref("0"));
  });
  Launch(Install);
  EXPECT_EQ(SaveGame::Default()["quit"]["x"].GetString(), SgPassManager::GetOrCreateDbPassInPlayerPref("0"));
  EXPECT_EQ(SaveGame::Default()["last"].GetInt(), 3);
}

using SaveThreaded = SaveFiles;

TEST_F(SaveThreaded, ManyThreadsAndFlushesLeaveTheNewestOnDisk) {
  const auto exercise = [](auto open) {
    constexpr int kThreads = 4;
    constexpr int kRounds = 60;
    auto db = open();
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
      threads.emplace_back([&db, thread] {
        for (int round = 1; round <= kRounds; ++round) {
          (*db)["own"][thread]["round"].SetInt(round);
          // Each thread saves in rounds 5, 15 and so on up to 55, which makes 24 saves that
          // compete with the background writer.
          if (round % 10 == 5) db->SaveAllChangesImmediately();
          std::this_thread::sleep_for(std::chrono::milliseconds(2));
          // Adding one is a read followed by a write. Without the lock two threads could read the
          // same count, and the total would fall short of 4 * 60 = 240.
          const auto lock = db->Lock();
          (*db)["count"].SetInt((*db)["count"].GetInt() + 1);
        }
      });
    }
    // Joins the threads, which hold a reference to `db`, before it is closed and replaced.
    threads.clear();
    // Closes the database in the middle of a walk over its children, and again for the next child;
    // both must be harmless.
    for ([[maybe_unused]] SGNode& child : *db) db->CloseDatabase();
    db = open();
    EXPECT_EQ((*db)["count"].GetInt(), kThreads * kRounds);
    for (SGNode& own : (*db)["own"]) EXPECT_EQ(own["round"].GetInt(), kRounds);
  };
  exercise([] { return OpenWithWriter(); });
  exercise([] { return OpenWithWriter<StorageService_FileMerge3>(); });
}

TEST_F(SaveThreaded, AStalledWriterHoldsUpNoChangeAndUndoesNone) {
  std::promise<void> stalled;
  std::promise<void> released;
  WatchedFiles disk;
  disk.hook = [&, first = true](std::string_view operation, const auto& path) mutable {
    // Stalls the first rename onto db.dat. Later ones pass, as a promise can be fulfilled only
    // once.
    if (operation != "rename" || path.filename() != "db.dat" || !std::exchange(first, false)) return;
    stalled.set_value();
    released.get_future().wait();
  };
  const auto db = OpenWithWriter("0", disk);
  (*db)["a"].SetString("older");
  stalled.get_future().wait();
  EXPECT_TRUE(db->IsStorageServiceHasRunningProcess());

  (*db)["a"].SetString("newer");
  // Needs a thread of its own: the save may have to wait for the stalled writer, which is released
  // further down by this one.
  std::jthread saver([&] { db->SaveAllChangesImmediately(); });
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  released.set_value();
  saver.join();
  // The stalled write carried the older value. It must not end up on top of the newer one.
  EXPECT_THAT(Stored("db.dat"), HasSubstr("newer"));
}

TEST_F(SaveThreaded, TheWriterRetriesAFailedWriteAndLogsItOnce) {
  const auto exercise = [&](auto open) {
    std::atomic<int> failures = 0;
    WatchedFiles disk;
    disk.hook = [&](std::string_view operation, const auto& path) {
      const std::string name = path.filename();
      // Counts just the writes of the main file's draft, since the counter is raised last in the
      // condition. The first three fail and the fourth succeeds, hence the 4 expected below.
      if (operation == "write" && name.starts_with("db.dat.") && !name.starts_with("db.dat.sum") &&
          !name.starts_with("db.dat.prev") && ++failures <= 3) {
        throw FileError("The disk is full", ENOSPC);
      }
    };
    const auto db = open(disk);
    (*db)["a"].SetInt(1);
    ASSERT_TRUE(Eventually([&] { return SaveStatus::CurrentFailure().has_value(); }));
    const auto failure = SaveStatus::CurrentFailure();
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->why, "The disk is full");
    // One database at a time may have the folder, so the second looks only once the first has written.
    ASSERT_TRUE(Eventually([&] { return !db->HasChangesNeedWriteToStorage() && !SaveStatus::CurrentFailure(); }));
    EXPECT_EQ(failures, 4);
    EXPECT_TRUE((*open(FileSystem::Real())).HasChild("a"));
    EXPECT_THAT(log.TakeExceptions(), ElementsAre("The disk is full"));
  };
  exercise([](FileSystem& disk) { return OpenWithWriter("0", disk); });
  exercise([](FileSystem& disk) { return OpenWithWriter<StorageService_FileMerge>("0", disk); });
  // A failed write is no fault of the writer, which goes on.
  EXPECT_EQ(log.Count("Thread Update To Disk restart success"), 0);
}

TEST_F(SaveThreaded, PreloadsFillTheChildrenAskedFor) {
  auto db = Open();
  // Children added without a key are named by their position, so here each key equals the value
  // stored under it.
  for (int index = 0; index < 20; ++index) db->AddChild()["value"].SetInt(index);
  db.reset();
  db = OpenWithWriter();
  // Both ends of the range are included, so children 2 and 3 are filled. For the same reason 20 is
  // out of range below, with 19 as the last index.
  db->InitializeChildRange(2, 3);
  for (int index = 0; index < 5; ++index) EXPECT_EQ(db->GetChildAt(index).IsInitialized(), index == 2 || index == 3);
  EXPECT_THROW(db->InitializeChildRange(0, 20), OutOfRangeError);
  EXPECT_THAT([&] { db->InitializeChildRange(3, 1); }, ThrowsMessage<Error>("FromIndex cannot larger toIndex"));
  db->InitializeAllChild();
  for (SGNode& child : *db) {
    EXPECT_TRUE(child.IsInitialized() && std::to_string(child["value"].GetInt()) == child.Key());
  }
}

using SaveFrames = SaveTest;

// A save asked for halfway through a frame, as a pause can be, would store half of what the frame changes.
TEST_F(SaveFrames, ASaveAskedForInsideAFrameIsWrittenAtItsEnd) {
  Launch(Install);
  const auto db = Open();
  {
    const FrameLoop::Section frame;
    (*db)["coins"].SetInt(90);
    db->SaveAllChangesImmediately();
    (*db)["items"].SetInt(1);
    // The save was asked for but put off, so there is no file yet. Leaving the block ends the
    // frame and writes both changes together.
    EXPECT_FALSE(FileSystem::Real().Read(Folder() / "db.dat"));
  }
  EXPECT_THAT(Stored("db.dat"), AllOf(HasSubstr("coins"), HasSubstr("items")));
}

}  // namespace
}  // namespace rq::Norvo::SaveGameSystem

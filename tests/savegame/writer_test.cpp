#include <thread>

#include "core/norvo_rx.h"
#include "engine/scene/frame_loop.h"
#include "savegame/save_test.h"
#include "savegame/storage/save_status.h"

namespace rq::Norvo::SaveGameSystem {
namespace {

using namespace testing;

constexpr int kStartCoins = 1'000;
constexpr int kPrice = 10;

class SaveWriter : public SaveTest {
 protected:
  void SetUp() override { Launch(Install); }

  // One frame of play that changes two files, slowly enough for the writer to look in the middle of it.
  static void SlowPurchase(Database& db) {
    const FrameLoop::Section frame;
    SGNode& coins = db["inventory"]["coin"];
    coins.SetInt(coins.GetInt() - kPrice);
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
    SGNode& items = db["items"]["flashlight"];
    items.SetInt(items.GetInt() + 1);
  }
};

// The background writer never takes its snapshot in the middle of a frame: every commit it names holds whole frames.
TEST_F(SaveWriter, BackgroundCommitsHoldWholeFrames) {
  {
    const auto db = Open();
    (*db)["inventory"]["coin"].SetInt(kStartCoins);
    (*db)["items"]["flashlight"].SetInt(0);
  }
  const auto snapshots = dataFolder.Path() / "snapshots";
  std::filesystem::create_directories(snapshots);
  int taken = 0;
  WatchedFiles disk;
  // Once a record has its name, its drafts hold the commit whole: the copy is rolled forward when it is opened.
  disk.hook = [&](std::string_view operation, const auto& path) {
    if (operation == "syncdir" && std::filesystem::exists(Folder() / "commit.dat") && taken < 40) {
      std::filesystem::copy(Folder(), snapshots / std::to_string(taken++), std::filesystem::copy_options::recursive);
    }
    static_cast<void>(path);
  };
  {
    const auto db = OpenWithWriter("0", disk);
    for (int frame = 0; frame < 150 && taken < 40; ++frame) {
      SlowPurchase(*db);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  ASSERT_GT(taken, 3);
  for (int each = 0; each < taken; ++each) {
    SCOPED_TRACE(each);
    std::filesystem::remove_all(Folder());
    std::filesystem::copy(snapshots / std::to_string(each), Folder(), std::filesystem::copy_options::recursive);
    const auto db = Open();
    EXPECT_EQ((*db)["inventory"]["coin"].GetInt() + kPrice * (*db)["items"]["flashlight"].GetInt(), kStartCoins);
  }
  log.Take(Log::Level::Info);
}

// Closing inside a frame has no frame's end to wait for: what the frame changed so far is written at once.
TEST_F(SaveWriter, ClosingInsideAFrameKeepsItsChanges) {
  {
    auto db = Open();
    const FrameLoop::Section frame;
    (*db)["coins"].SetInt(90);
    db.reset();
  }
  EXPECT_EQ((*Open())["coins"].GetInt(), 90);
}

// While a commit replaces a file, its name always has a whole file under it: the old one, then the new.
TEST_F(SaveWriter, AFileNeverLacksItsNameWhileItIsReplaced) {
  const auto probe = dataFolder.Write("probe", "");
  std::error_code linking;
  std::filesystem::create_hard_link(probe, dataFolder.Path() / "probe.link", linking);
  if (linking) GTEST_SKIP() << "This file system has no second names for a file (hard links), as WebAssembly's has not";
  WatchedFiles disk;
  const auto db = Open("0", disk);
  (*db)["coins"].SetInt(1);
  db->SaveAllChangesImmediately();
  int missing = 0;
  disk.hook = [&](std::string_view, const auto&) { missing += !std::filesystem::exists(Folder() / "db.dat"); };
  (*db)["coins"].SetInt(2);
  db->SaveAllChangesImmediately();
  EXPECT_EQ(missing, 0);
}

// Quitting while writing fails for a moment tries again; when it keeps failing, the log says what is lost, and the next
// opening tells it once.
TEST_F(SaveWriter, QuittingRetriesAndThenSaysWhatCouldNotBeSaved) {
  for (const int failures : {3, 1'000'000}) {
    SCOPED_TRACE(failures);
    std::filesystem::remove_all(Folder());
    int failed = 0;
    WatchedFiles disk;
    auto db = Open("0", disk);
    (*db)["coins"].SetInt(5);
    db->SaveAllChangesImmediately();
    // The drafts are refused, as by a full disk; an empty file is still taken.
    disk.hook = [&](std::string_view operation, const auto& path) {
      if (operation == "create" && path.extension() == ".tmp" && failed++ < failures) {
        throw FileError("The disk is full", ENOSPC);
      }
    };
    (*db)["coins"].SetInt(6);
    NorvoRx::onApplicationQuit.Emit();
    const bool saved = failures < 100;
    EXPECT_EQ(Stored("db.dat").find("6") != std::string::npos, saved);
    const std::vector<std::string> errors = log.TakeErrors();
    if (saved) EXPECT_THAT(errors, IsEmpty());
    if (!saved) EXPECT_THAT(errors, ElementsAre(AllOf(HasSubstr("db.dat"), HasSubstr("full"))));
    db.reset();
    log.TakeExceptions();
    disk.hook = [](auto, auto) {};
    for (const auto told : {saved ? std::nullopt : std::optional(ENOSPC), std::optional<int>()}) {
      db = Open("0", disk);
      EXPECT_EQ(SaveStatus::TakeLostAtQuit(), told);
      db.reset();
    }
  }
}

// A quit that could not save, and then a close that could, leaves nothing for the next start to tell.
TEST_F(SaveWriter, AQuitsMarkGoesOnceALaterWriteSaves) {
  WatchedFiles disk;
  auto db = Open("0", disk);
  (*db)["coins"].SetInt(5);
  disk.hook = [&](std::string_view operation, const auto& path) {
    if (operation == "create" && path.extension() == ".tmp") throw FileError("The disk is full", ENOSPC);
  };
  NorvoRx::onApplicationQuit.Emit();
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Quitting without saving")));
  disk.hook = [](auto, auto) {};
  db.reset();
  db = Open("0", disk);
  EXPECT_EQ((*db)["coins"].GetInt(), 5);
  EXPECT_EQ(SaveStatus::TakeLostAtQuit(), std::nullopt);
}

}  // namespace
}  // namespace rq::Norvo::SaveGameSystem

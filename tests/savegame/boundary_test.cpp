/*
 * Checks that what the game writes stays private to the user and inside its data folder. The tests
 * put links or odd names where the log or the store expects its own files, let the game write, and
 * then compare what lies outside, or what is left in the save's folder. Each temporary Open()
 * closes its database at the end of the statement, so the next Open() reads what was really
 * stored.
 */
#include <sys/stat.h>

#include "engine/host/data_folder.h"
#include "engine/host/log_file.h"
#include "savegame/save_test.h"

namespace rq::Norvo::SaveGameSystem {
namespace {

using namespace testing;

mode_t ModeOf(const std::filesystem::path& path) {
  // lstat describes a link itself, not its target. If it fails, the zeroed status yields mode 0,
  // which no caller expects.
  struct stat status{};
  EXPECT_EQ(lstat(path.c_str(), &status), 0) << path;
  return status.st_mode & 07777;
}

/// Names and contents of everything below a folder.
std::map<std::string, std::string> Snapshot(const std::filesystem::path& folder) {
  std::map<std::string, std::string> found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    // Folders are listed with empty contents, so even an added empty folder changes the snapshot.
    found[entry.path().lexically_relative(folder).string()] =
        entry.is_regular_file() ? FileSystem::Real().Read(entry.path()).value_or("") : "";
  }
  return found;
}

class SaveBoundary : public SaveTest {
 protected:
  void SetUp() override { Launch(Install); }

  /// A folder outside the data folder, with a file that looks like a save.
  std::filesystem::path Outside() {
    // A sibling of the data folder, not a part of it, so each test that calls this removes it at
    // its end. The inner folders repeat the store's own layout, so a link at any level leads to
    // something plausible.
    const auto folder = dataFolder.Path().parent_path() / (dataFolder.Path().filename().string() + "-outside");
    std::filesystem::create_directories(folder / "FileSplit" / "db.0");
    dataFolder.Write(folder / "private.txt", "nobody else's");
    dataFolder.Write(folder / "FileSplit" / "db.0" / "db.dat", "not yours");
    return folder;
  }
};

TEST_F(SaveBoundary, WhatTheGameMakesIsPrivateToTheUser) {
  const auto fresh = dataFolder.Path() / "fresh" / "data";
  {
    const DataFolder folder(fresh);
    const LogFile log(fresh / LogFile::kName, std::nullopt);
    Log::Warning("a line");
  }
  EXPECT_EQ(ModeOf(fresh), 0700);
  EXPECT_EQ(ModeOf(fresh / LogFile::kName), 0600);

  (*Open())["a"]["b"].SetInt(1);
  (*Open())["a"]["b"].SetInt(2);
  for (const auto& folder : {dataFolder.Path() / "SaveGame", Folder("FileSplit"), Folder()})
    EXPECT_EQ(ModeOf(folder), 0700) << folder;
  // Two saves came before, so the list covers files written fresh and files left by a replacement.
  for (const std::string& name : List(Folder())) EXPECT_EQ(ModeOf(Folder() / name), 0600) << name;
}

TEST_F(SaveBoundary, ALogInPlaceOfALinkWritesNothingThroughIt) {
  const auto outside = Outside();
  const auto file = dataFolder.Path() / LogFile::kName;
  std::filesystem::create_symlink(outside / "private.txt", file);
  {
    const LogFile log(file, std::nullopt);
    Log::Warning("a line");
  }
  EXPECT_EQ(Read(outside / "private.txt"), "nobody else's");
  EXPECT_THAT(Read(file), HasSubstr("warning: a line"));
  // The link itself was moved aside and a real file took its place; its target was neither copied
  // nor changed.
  EXPECT_TRUE(std::filesystem::is_symlink(file.string() + ".set-aside"));
  std::filesystem::remove_all(outside);
}

TEST_F(SaveBoundary, LinkedFoldersAndPlantedDraftsTouchNothingOutside) {
  const auto outside = Outside();
  const auto before = Snapshot(outside);
  const auto plant = [&](const std::filesystem::path& link, const std::filesystem::path& target) {
    std::filesystem::remove_all(link);
    std::filesystem::create_directories(link.parent_path());
    std::filesystem::create_symlink(target, link);
  };
  const std::pair<std::filesystem::path, std::filesystem::path> links[] = {
      {dataFolder.Path() / "SaveGame", outside},
      {Folder("FileSplit"), outside / "FileSplit"},
      {Folder(), outside / "FileSplit" / "db.0"},
      {Folder() / "n.101.dat", outside / "private.txt"},
      {Folder() / "n.101.dat.tmp", outside / "private.txt"},
      {Folder() / "db.dat.prev", outside / "private.txt"},
  };
  for (const auto& [link, target] : links) {
    SCOPED_TRACE(link.string());
    // If the previous case left a link here, this removes the link and not the folder it points
    // to.
    std::filesystem::remove_all(dataFolder.Path() / "SaveGame");
    // Links to single files need a save around them, so one is made first. The folder links are
    // planted before any save exists, and the store meets them on its first start.
    if (link.filename().string().starts_with("n.") || link.filename() == "db.dat.prev") (*Open())["a"]["b"].SetInt(1);
    plant(link, target);
    (*Open())["a"]["b"].SetInt(2);
    (*Open())["a"]["b"].SetInt(3);
    EXPECT_EQ((*Open())["a"]["b"].GetInt(), 3);
    EXPECT_EQ(Snapshot(outside), before);
  }
  std::filesystem::remove_all(outside);
}

TEST_F(SaveBoundary, NamesThatTheStoreCannotHaveMadeAreSetAsideNotCounted) {
  (*Open())["a"]["b"].SetInt(1);
  // Signs, leading zeros, letters, zero and numbers far too large: a lenient parser would accept
  // several of them as ids.
  const char* const strays[] = {"n.9223372036854775807.dat", "n.0101.dat", "n.+5.dat", "n.-3.dat",
                                "n.99999999999.dat",         "n.x.dat",    "n.0.dat"};
  for (const char* name : strays) dataFolder.Write(Folder() / name, "");
  {
    const auto db = Open();
    (*db)["candy"]["count"].SetInt(1);
    // Had the first stray counted, the sequence would stand at the top of the signed 64-bit range,
    // with no id left for the new node.
    EXPECT_LT(db->NodeIdSeq(), 1000);
  }
  EXPECT_EQ((*Open())["candy"]["count"].GetInt(), 1);
  EXPECT_EQ((*Open())["a"]["b"].GetInt(), 1);
  const auto names = List(Folder());
  for (const char* name : strays) {
    EXPECT_THAT(names, Not(Contains(name)));
    // The folder was opened three times since, but a name that was set aside is gone at the next
    // start and is not reported again.
    EXPECT_EQ(log.Count(name), 1) << name;
  }
}

}  // namespace
}  // namespace rq::Norvo::SaveGameSystem

#include "savegame/save_test.h"
#include "savegame/storage/checksums.h"

namespace rq::Norvo::SaveGameSystem {
namespace {

using namespace testing;
using StorageServices::Checksum;
using StorageServices::Sealed;

constexpr std::string_view kRandom = "0123456789abcdef0123456789abcdef";

class SaveCrafted : public SaveTest {
 protected:
  void SetUp() override { Launch(Install); }

  std::string Draft(std::string_view name) const { return fmt::format("{}.{}.tmp", name, kRandom); }
};

// A sealed record that names what no commit could carry out is set aside with its drafts, in one warning, and the save
// goes on from what the folder holds; nothing outside the folder is touched.
TEST_F(SaveCrafted, ARecordThatCannotBeCarriedOutIsSetAside) {
  const std::string longName = "n." + std::string(300, '1') + ".dat";
  struct Case {
    std::string what;
    std::string record;                ///< Before the seal.
    std::vector<std::string> folders;  ///< Made in the save's folder, each holding a file.
    std::vector<std::string> drafts;   ///< Written, each holding "new".
  };
  const std::string sum = Checksum("new");
  const Case cases[] = {
      {"a path", fmt::format("rename {} ../outside.dat {}\n", Draft("../outside.dat"), sum), {}, {}},
      {"a parent", fmt::format("rename {} .. {}\nremove ..\n", Draft(".."), sum), {}, {}},
      {"a name over the limit", fmt::format("rename {} {} {}\n", Draft(longName), longName, sum), {}, {}},
      {"a removal of a folder", "remove n.555.dat\n", {"n.555.dat"}, {}},
      {"a generation before that is a folder",
       fmt::format("rename {} n.556.dat {}\n", Draft("n.556.dat"), sum),
       {"n.556.dat.prev"},
       {Draft("n.556.dat")}},
      {"a target that is a folder",
       fmt::format("rename {} n.557.dat {}\n", Draft("n.557.dat"), sum),
       {"n.557.dat"},
       {Draft("n.557.dat")}},
      {"a draft that is missing and a target that does not hold it",
       fmt::format("rename {} db.dat {}\n", Draft("db.dat"), sum),
       {},
       {}},
  };
  const auto outside = dataFolder.Write("SaveGame/FileSplit/outside.dat", "nobody's");
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    std::filesystem::remove_all(Folder());
    (*Open())["coins"].SetInt(7);
    for (const std::string& folder : each.folders) dataFolder.Write(Folder() / folder / "inside", "kept");
    for (const std::string& draft : each.drafts) dataFolder.Write(Folder() / draft, "new");
    dataFolder.Write(Folder() / "commit.dat", Sealed(each.record));
    log.Take(Log::Level::Warning);

    std::unique_ptr<Database> db;
    ASSERT_NO_THROW(db = Open());
    EXPECT_EQ((*db)["coins"].GetInt(), 7);
    const std::vector<std::string> warnings = log.Take(Log::Level::Warning);
    EXPECT_THAT(warnings, Contains(AllOf(HasSubstr("commit.dat"), HasSubstr("undone"))));
    EXPECT_FALSE(std::filesystem::exists(Folder() / "commit.dat"));
    for (const std::string& draft : each.drafts) EXPECT_FALSE(std::filesystem::exists(Folder() / draft));
    EXPECT_EQ(Read(outside), "nobody's");
    db.reset();
    EXPECT_EQ((*Open())["coins"].GetInt(), 7);
    EXPECT_THAT(log.Take(Log::Level::Warning), IsEmpty()) << "the next start is quiet";
  }
}

// However many stray names lie in the folder, each is looked at once: the start stays linear, and the log bounded.
TEST_F(SaveCrafted, ManyStrayNamesAreSetAsideInOneBatch) {
  (*Open())["coins"].SetInt(7);
  constexpr int kStrays = 300;
  for (int stray = 0; stray < kStrays; ++stray) {
    std::filesystem::create_directory(Folder() / fmt::format("folder{}", stray));
    dataFolder.Write(Folder() / fmt::format("n.x{}.dat", stray), "stray");
  }
  WatchedFiles disk;
  int syncs = 0;
  int lists = 0;
  disk.hook = [&](std::string_view operation, const auto&) {
    syncs += operation == "syncdir";
    lists += operation == "list";
  };
  EXPECT_EQ((*Open("0", disk))["coins"].GetInt(), 7);
  EXPECT_LT(syncs, 20);
  EXPECT_LT(lists, 20);
  EXPECT_LT(log.Take(Log::Level::Warning).size(), 50U);
  EXPECT_THAT(List(Folder()), Each(Not(AnyOf(StartsWith("folder"), StartsWith("n.x")))));
}

// A commit never writes a file that a start would refuse to read: it is refused, and what was saved stays.
TEST_F(SaveCrafted, ADocumentLargerThanAStartReadsIsRefused) {
  const auto db = Open();
  (*db)["coins"].SetInt(7);
  db->SaveAllChangesImmediately();
  (*db)["huge"].SetString(std::string(StorageServices::SaveFolder::kLargestFile, 'x'));
  EXPECT_THROW(db->SaveAllChangesImmediately(), IoError);
  EXPECT_EQ(Stored("db.dat").find("huge"), std::string::npos);
  (*db)["huge"].SetString("small");
}

}  // namespace
}  // namespace rq::Norvo::SaveGameSystem

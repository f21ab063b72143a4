#include <span>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "base/build_info.h"
#include "savegame/save_test.h"

namespace rq::Norvo::SaveGameSystem {
namespace {

using namespace testing;
using Kind = FileSystem::Found::Kind;

/// Fails every attempt to open or read one name, as a file that the user may not read does.
struct UnreadableName final : FileSystem {
  std::string name;

 protected:
  void Before(Operation operation, const Path& path) override {
    if ((operation == Operation::Open || operation == Operation::Read) && path.filename() == name) {
      throw FileError("Cannot open " + path.string() + ": Permission denied", EACCES);
    }
  }
};

enum class Damage { Missing, Empty, Truncated, Garbled, FlippedByte, Altered, Unreadable, Folder, Link, Pipe, Huge };

constexpr std::string_view kDamageNames[] = {"missing",      "empty",   "truncated",  "garbled",
                                             "flipped byte", "altered", "unreadable", "a folder",
                                             "a link",       "a pipe",  "huge"};

class SaveDamage : public SaveTest {
 protected:
  void SetUp() override { Launch(Install); }

  /// Two rounds of play, each saved, so that every document has a generation before it. A commit of a third round is
  /// left half done: its drafts and record are on the disk, renamed only in part.
  void MakeSave() {
    for (int round = 1; round <= 2; ++round) {
      const auto db = Open();
      (*db)["top"].SetInt(round);
      (*db)["inventory"]["coin"].SetInt(round);
      (*db)["history"]["plus"]["total"].SetInt(round);
      inventoryFile = fmt::format("n.{}.dat", (*db)["inventory"].NodeId());
    }
  }

  /// The values of the two rounds, as far as they are kept: 0 for a lost one.
  std::array<int, 3> Values() {
    const auto db = Open();
    return {(*db)["top"].GetInt(), (*db)["inventory"]["coin"].GetInt(), (*db)["history"]["plus"]["total"].GetInt()};
  }

  void Inflict(const std::string& name, Damage damage) {
    const auto file = Folder() / name;
    const std::string content = FileSystem::Real().Read(file).value_or("");
    switch (damage) {
      case Damage::Missing:
        std::filesystem::remove(file);
        break;
      case Damage::Empty:
        dataFolder.Write(file, "");
        break;
      case Damage::Truncated:
        dataFolder.Write(file, content.substr(0, content.size() / 2));
        break;
      case Damage::Garbled:
        dataFolder.Write(file, std::string(content.size(), 'x'));
        break;
      case Damage::FlippedByte: {
        std::string flipped = content;
        flipped[flipped.size() / 2] ^= 0x10;
        dataFolder.Write(file, flipped);
        break;
      }
      case Damage::Altered: {
        // Decrypts and parses, with another value: only the checksum can tell.
        using namespace Security::SGAesEncrypt;
        std::string altered(content.size(), 'y');
        try {
          std::string text = DecryptBytesToString(AsBytes(content), Password(Folder()));
          if (const size_t at = text.rfind('2'); at != std::string::npos) text[at] = '7';
          altered = AsText(EncryptStringToBytes(text, Password(Folder())));
        } catch (const Error&) {  // Not a document: garbled instead.
        }
        dataFolder.Write(file, altered);
        break;
      }
      case Damage::Unreadable:
        unreadable.name = name;
        break;
      case Damage::Folder:
        std::filesystem::remove(file);
        std::filesystem::create_directory(file);
        dataFolder.Write(file / "inside", "kept");
        break;
      case Damage::Link:
        std::filesystem::remove(file);
        std::filesystem::create_symlink(outside, file);
        break;
      case Damage::Pipe:
        std::filesystem::remove(file);
        ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
        break;
      case Damage::Huge:
        dataFolder.Write(file, content);
        std::filesystem::resize_file(file, StorageServices::SaveFolder::kLargestFile + 1);
        break;
    }
    const bool isFile = std::filesystem::is_regular_file(std::filesystem::symlink_status(file));
    damaged = isFile ? FileSystem::Real().Read(file).value_or("") : "kept";
  }

  /// Every file in the folders set aside, by content.
  std::multiset<std::string> SetAside() {
    std::multiset<std::string> kept;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Folder("FileSplit"))) {
      const std::string where = entry.path().lexically_relative(Folder("FileSplit")).string();
      if (where.starts_with("damaged-") && entry.is_regular_file() && !entry.is_symlink()) {
        kept.insert(Read(entry.path()));
      }
    }
    return kept;
  }

  /// Inflicts each of `kinds` in turn on each file of a fresh save, and checks what opening it keeps and says.
  void CheckEveryFile(std::span<const Damage> kinds);

  /// Whether the file system makes named pipes: WebAssembly's does not.
  bool MakesPipes() {
    const auto probe = outside.parent_path() / "probe.fifo";
    const bool made = mkfifo(probe.c_str(), 0600) == 0 && std::filesystem::is_fifo(probe);
    std::filesystem::remove(probe);
    return made;
  }

  std::string inventoryFile;
  UnreadableName unreadable;
  std::filesystem::path outside = dataFolder.Write("private.txt", "nobody else's");
  std::string damaged;
};

void SaveDamage::CheckEveryFile(std::span<const Damage> kinds) {
  struct Case {
    std::string file;
    std::array<int, 3> kept;
  };
  const Case files[] = {
      {"db.dat", {1, 1, 1}},         {"inventory", {1, 1, 1}},     {"db.dat.prev", {2, 2, 2}},
      {"inventory.prev", {2, 2, 2}}, {"inventory.sum", {2, 2, 2}}, {"commit.dat", {2, 2, 2}},
      {"draft", {2, 2, 2}},          {"dbp.dat", {2, 2, 2}},       {"dbp.dat.prev", {2, 2, 2}},
  };
  int cases = 0;
  for (const Case& each : files) {
    for (const Damage damage : kinds) {
      SCOPED_TRACE(fmt::format("{} {}", each.file, kDamageNames[static_cast<int>(damage)]));
      std::filesystem::remove_all(Folder("FileSplit"));
      unreadable.name.clear();
      MakeSave();
      std::string name = each.file;
      if (name.starts_with("inventory")) name = inventoryFile + name.substr(9);
      if (each.file == "draft") name = inventoryFile + ".0123456789abcdef0123456789abcdef.tmp";
      // A record or a draft that some crash left: here a copy of a node's file, which no record can be.
      if (each.file == "draft" || each.file == "commit.dat") {
        dataFolder.Write(Folder() / name, Read(Folder() / inventoryFile));
      }
      Inflict(name, damage);

      std::unique_ptr<Database> db;
      ASSERT_NO_THROW(db = Open("0", unreadable));
      const std::array<int, 3> values = {(*db)["top"].GetInt(), (*db)["inventory"]["coin"].GetInt(),
                                         (*db)["history"]["plus"]["total"].GetInt()};
      db.reset();
      unreadable.name.clear();
      log.TakeErrors();
      log.TakeExceptions();

      const bool noFile = damage == Damage::Folder || damage == Damage::Link || damage == Damage::Pipe ||
                          damage == Damage::Huge || damage == Damage::Unreadable;
      const bool missing = damage == Damage::Missing;
      const bool isDocument = each.file == "db.dat" || each.file == "inventory" || each.file == "dbp.dat";
      // A generation before is only read when it is needed, and a draft is the store's own to remove.
      bool noticed = isDocument || (!missing && (each.file == "inventory.sum" || each.file == "commit.dat"));
      if (each.file.ends_with(".prev")) noticed = noFile;
      if (each.file == "draft") noticed = damage == Damage::Folder;

      // What is lost falls back to the generation before, never to nothing; only the password takes everything.
      const bool harmless = missing && !isDocument;
      EXPECT_EQ(values, harmless ? (std::array{2, 2, 2}) : each.kept);
      const std::vector<std::string> warnings = log.Take(Log::Level::Warning);
      if (noticed) EXPECT_THAT(warnings, Contains(HasSubstr(each.file == "dbp.dat" ? "db.0" : name)));
      if (noticed && !missing && damage != Damage::Link && damage != Damage::Pipe) {
        EXPECT_THAT(SetAside(), Contains(damaged)) << "The damaged file was destroyed";
      }
      EXPECT_EQ(Read(outside), "nobody else's");
      EXPECT_THAT(SetAside(), Not(Contains("nobody else's")));

      // Once set aside, the damage is gone: the next start is quiet and keeps the same values.
      EXPECT_EQ(Values(), values);
      EXPECT_THAT(log.Take(Log::Level::Warning), IsEmpty());
      ++cases;
    }
  }
  RecordProperty("damage_cases", cases);
}

// Whatever is wrong with whichever file, the save opens, keeps what it can, sets aside what it cannot read and says so
// once, and follows nothing outside its folder. Damage to a document takes the save back to the commit before, whole;
// the password is kept twice.
TEST_F(SaveDamage, EveryKindOfDamageToEveryFileOpensAndKeepsWhatItCan) {
  std::vector<Damage> kinds;
  for (int kind = 0; kind <= static_cast<int>(Damage::Huge); ++kind) {
    if (static_cast<Damage>(kind) != Damage::Pipe) kinds.push_back(static_cast<Damage>(kind));
  }
  CheckEveryFile(kinds);
}

// A pipe is never read, which could wait for ever.
TEST_F(SaveDamage, APipeInPlaceOfAnyFileOpensAndKeepsWhatItCan) {
  if (!MakesPipes()) GTEST_SKIP() << "This file system makes no named pipes (FIFOs), as WebAssembly's does not";
  const Damage pipe[] = {Damage::Pipe};
  CheckEveryFile(pipe);
}

// A document that is written once and never again, as the top level of a save that only earns, still has a generation
// before it.
TEST_F(SaveDamage, ADocumentWrittenOnceFallsBackToItsFirstGeneration) {
  {
    const auto db = Open();
    (*db)["top"].SetInt(1);
    (*db)["inventory"]["coin"].SetInt(1);
    inventoryFile = fmt::format("n.{}.dat", (*db)["inventory"].NodeId());
  }
  Inflict("db.dat", Damage::Garbled);
  Inflict(inventoryFile, Damage::Empty);
  EXPECT_EQ(Values(), (std::array{1, 1, 0}));
  EXPECT_THAT(log.Take(Log::Level::Warning), Contains(HasSubstr("db.dat")));
}

// A save from before there were generations, checksums and commits: only the documents and the password.
TEST_F(SaveDamage, AFolderOfDocumentsAloneLoadsQuietly) {
  MakeSave();
  for (const std::string& name : List(Folder())) {
    if (name.ends_with(".sum") || name.ends_with(".prev")) std::filesystem::remove(Folder() / name);
  }
  dataFolder.Write(Folder() / (inventoryFile + ".tmp"), "an old draft");
  EXPECT_EQ(Values(), (std::array{2, 2, 2}));
  EXPECT_THAT(log.Take(Log::Level::Warning), IsEmpty());
  EXPECT_EQ(Read(Folder() / (inventoryFile + ".tmp")), "an old draft");
}

// A folder that the game wrote before checksums carried commit numbers and the password had a copy: a first start,
// kept as it was.
TEST_F(SaveDamage, AFolderThatAnEarlierVersionWroteLoadsQuietly) {
  std::filesystem::create_directories(Folder("FileSplit"));
  std::filesystem::copy(BuildInfo::SourceFolder() / "tests/savegame/earlier_save/db.0", Folder(),
                        std::filesystem::copy_options::recursive);
  const std::vector<std::string> before = List(Folder());
  int values = 0;
  const std::function<void(SGNode&)> visit = [&](SGNode& node) {
    for (SGNode& child : node) {
      ++values;
      visit(child);
    }
  };
  for (int start = 0; start < 2; ++start) {
    const auto db = Open();
    values = 0;
    for (SGNode& child : *db) visit(child);
    EXPECT_GT(values, 10);
  }
  EXPECT_THAT(log.Take(Log::Level::Warning), IsEmpty());
  EXPECT_THAT(List(Folder()), IsSupersetOf(before));
}

}  // namespace
}  // namespace rq::Norvo::SaveGameSystem

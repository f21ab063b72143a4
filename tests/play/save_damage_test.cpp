#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <sys/stat.h>

#include "economy/items/inventory_di.h"
#include "economy/money/money_di.h"
#include "engine/scene/time.h"
#include "games/rovat/feeding/mission_type.h"
#include "play/feeding_play.h"
#include "support/child_process.h"

namespace rq {
namespace {

namespace fs = std::filesystem;
using namespace testing;
namespace MoneyDI = DataSystem::Money::MoneyDI;

enum class Damage { Missing, Empty, Truncated, Garbled, FlippedByte, Folder, Link, Pipe, Huge };

constexpr std::array kDamages{Damage::Missing, Damage::Empty, Damage::Truncated, Damage::Garbled, Damage::FlippedByte,
                              Damage::Folder,  Damage::Link,  Damage::Pipe,      Damage::Huge};
constexpr std::string_view kDamageNames[] = {"missing",  "empty",  "truncated", "garbled", "flipped byte",
                                             "a folder", "a link", "a pipe",    "huge"};

constexpr std::string_view kPrivate = "a file of the player's, elsewhere";

/// A file of the save folder, and how it is named there.
enum class FileKind { Top, Password, Node, Previous, Sum, Record, Draft };

struct FileCase {
  std::string_view label;
  FileKind kind;
};

constexpr FileCase kFiles[] = {
    {"db.dat", FileKind::Top},          {"dbp.dat", FileKind::Password}, {"node", FileKind::Node},
    {"node .prev", FileKind::Previous}, {"node .sum", FileKind::Sum},    {"planted commit.dat", FileKind::Record},
    {"planted draft", FileKind::Draft},
};

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void Write(const fs::path& file, std::string_view content) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << content;
}

class SaveDamageAtStart : public FeedingPlay {
 protected:
  static std::int64_t Lights() {
    return GameItemSystem::InventoryDI::Singleton::GetAmount(RovatFeeding::kFlashlightId);
  }

  /// The folder of the save's documents, found by its password file.
  fs::path SaveFolder() const {
    for (const auto& entry : fs::recursive_directory_iterator(dataFolder.Path())) {
      if (entry.path().filename() == "dbp.dat" && entry.symlink_status().type() == fs::file_type::regular) {
        return entry.path().parent_path();
      }
    }
    throw std::runtime_error("The game left no save");
  }

  /// Puts the data folder back as the two runs left it.
  void Restore(const fs::path& saved) const {
    for (const auto& entry : fs::directory_iterator(dataFolder.Path())) fs::remove_all(entry.path());
    fs::copy(saved, dataFolder.Path(), fs::copy_options::recursive | fs::copy_options::copy_symlinks);
  }

  /// The node files that the last run replaced, keeping a generation before.
  static std::vector<std::string> ChangedNodes(const fs::path& folder) {
    std::vector<std::string> changed;
    for (const auto& entry : fs::directory_iterator(folder)) {
      const std::string name = entry.path().filename().string();
      if (!name.starts_with("n.") || !name.ends_with(".dat")) continue;
      const fs::path previous = folder / (name + ".prev");
      if (fs::exists(previous) && Read(previous) != Read(entry.path())) changed.push_back(name);
    }
    std::ranges::sort(changed);
    return changed;
  }

  void Inflict(const fs::path& file, Damage damage) const {
    const std::string content = fs::is_regular_file(fs::symlink_status(file)) ? Read(file) : "";
    switch (damage) {
      case Damage::Missing:
        fs::remove(file);
        break;
      case Damage::Empty:
        Write(file, "");
        break;
      case Damage::Truncated:
        Write(file, content.substr(0, content.size() / 2));
        break;
      case Damage::Garbled:
        Write(file, std::string(content.size(), 'x'));
        break;
      case Damage::FlippedByte: {
        std::string flipped = content;
        if (!flipped.empty()) flipped[flipped.size() / 2] ^= 0x10;
        Write(file, flipped);
        break;
      }
      case Damage::Folder:
        fs::remove(file);
        fs::create_directory(file);
        Write(file / "inside", "kept");
        break;
      case Damage::Link:
        fs::remove(file);
        fs::create_symlink(outside, file);
        break;
      case Damage::Pipe:
        fs::remove(file);
        ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
        break;
      case Damage::Huge:
        Write(file, content);
        fs::resize_file(file, (16 << 20) + 1);
        break;
    }
  }

  /// Whether any plain file under the data folder holds the private file's content.
  bool CopiedInside() const {
    for (const auto& entry : fs::recursive_directory_iterator(dataFolder.Path())) {
      if (entry.symlink_status().type() == fs::file_type::regular && fs::file_size(entry.path()) == kPrivate.size() &&
          Read(entry.path()) == kPrivate) {
        return true;
      }
    }
    return false;
  }

  static int Failures() {
    const testing::TestResult* result = testing::UnitTest::GetInstance()->current_test_info()->result();
    int failures = 0;
    for (int part = 0; part < result->total_part_count(); ++part) failures += result->GetTestPartResult(part).failed();
    return failures;
  }

  /// Starts the game on what is in the data folder, in a process of its own, writes what it found there, and answers
  /// whether that start came through without a failure of its own.
  bool StartAndNote(const fs::path& notes) {
    fs::remove(notes);
    const int before = Failures();
    ChildProcess run([&] {
      std::ofstream out(notes);
      LaunchToHub();
      out << Coins() << ' ' << Lights() << ' ' << Time::RealNow() << '\n';
      for (const std::string& line : log.TakeExceptions()) out << "exception " << line << '\n';
      for (const std::string& line : log.Take(Log::Level::Warning)) out << "warning " << line << '\n';
      TearDown();
      if (Failures() == before) out << "clean\n";
    });
    (void)run.Join();  // A failure of an earlier case would fail it too.
    std::ifstream in(notes);
    std::string last;
    for (std::string line; std::getline(in, line);) last = line;
    return last == "clean";
  }

  fs::path outside = files.Write("elsewhere/private.txt", kPrivate);
};

struct Noted {
  std::int64_t coins = -1;
  std::int64_t lights = -1;
  double seconds = 0;
  std::vector<std::string> exceptions;
  std::vector<std::string> warnings;
};

Noted ReadNotes(const fs::path& notes) {
  Noted noted;
  std::ifstream in(notes);
  in >> noted.coins >> noted.lights >> noted.seconds;
  std::string line;
  std::getline(in, line);
  while (std::getline(in, line)) {
    if (line.starts_with("exception ")) noted.exceptions.push_back(line.substr(10));
    if (line.starts_with("warning ")) noted.warnings.push_back(line.substr(8));
  }
  return noted;
}

// Whatever is wrong with whichever file of a real save, the game reaches the hub as soon as ever, without an exception,
// with the coins it had, or for a lost document those of the whole save before; it says which file it found damaged,
// and neither changes nor copies a file outside its folder that a link points to.
TEST_F(SaveDamageAtStart, EveryDamageToEveryFileReachesTheHubWithTheCoins) {
  // Two runs, each quit properly, so that every document has a generation before it.
  EarlierRun([&] {
    LaunchToHub();
    MoneyDI::Coin().Plus(500, "test", "test");
    EnterLevel(1);
    Buy(Flashlight);
    TapBack();
    player->Tap("PopupSelectPlayer.buttonBack");
    player->Until("the hub", [] { return PlayDriver::CanTap("MainMenuManager.buttonPlay"); });
    Remember("first", std::to_string(Coins()));
    Remember("lights", std::to_string(Lights()));
  });
  EarlierRun([&] {
    LaunchToHub();
    MoneyDI::Coin().Plus(70, "test", "test");
    Remember("bonus", std::to_string(Coins()));
    EnterLevel(1);
    Buy(Candy);
    TapBack();
    player->Tap("PopupSelectPlayer.buttonBack");
    player->Until("the hub", [] { return PlayDriver::CanTap("MainMenuManager.buttonPlay"); });
    Remember("second", std::to_string(Coins()));
  });
  const std::int64_t first = std::stoll(Recall("first"));
  const std::int64_t second = std::stoll(Recall("second"));
  // The coins of the save before the last: of the first run, or of the second before its purchase.
  const std::vector<std::int64_t> earlier{first, std::stoll(Recall("bonus"))};
  const std::int64_t lights = std::stoll(Recall("lights"));
  ASSERT_GT(lights, 0) << "The purchase did not land";
  ASSERT_GT(second, first);

  const fs::path saved = files.Path() / "saved";
  fs::copy(dataFolder.Path(), saved, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
  const fs::path folder = SaveFolder();
  const std::string relative = folder.lexically_relative(dataFolder.Path()).string();
  const std::vector<std::string> changed = ChangedNodes(folder);
  ASSERT_THAT(changed, Not(IsEmpty())) << "The second run saved no node";

  // A start on the save as it is: the time that any other start may take.
  const fs::path notes = files.Path() / "notes";
  ASSERT_TRUE(StartAndNote(notes));
  const Noted usual = ReadNotes(notes);
  EXPECT_EQ(usual.coins, second);
  EXPECT_EQ(usual.lights, lights);
  EXPECT_THAT(usual.warnings, IsEmpty());

  // The coin node: the changed node without which the coins are those of an earlier save.
  std::string coinNode;
  for (const std::string& node : changed) {
    Restore(saved);
    Inflict(dataFolder.Path() / relative / node, Damage::Missing);
    ASSERT_TRUE(StartAndNote(notes));
    if (ReadNotes(notes).coins != second) coinNode = node;
  }
  ASSERT_NE(coinNode, "") << "No node's generation before holds the coins";

  int cases = 0;
  double slowest = 0;
  for (const FileCase& file : kFiles) {
    for (size_t kind = 0; kind < kDamages.size(); ++kind) {
      const Damage damage = kDamages[kind];
      Restore(saved);
      const fs::path here = dataFolder.Path() / relative;
      std::string name(file.label);
      switch (file.kind) {
        case FileKind::Node:
          name = coinNode;
          break;
        case FileKind::Previous:
          name = coinNode + ".prev";
          break;
        case FileKind::Sum:
          name = coinNode + ".sum";
          break;
        case FileKind::Record:
          name = "commit.dat";
          break;
        case FileKind::Draft:
          name = coinNode + ".0123456789abcdef0123456789abcdef.tmp";
          break;
        default:
          break;
      }
      // A record or a draft that some crash left: here a copy of a node's file, which no record can be.
      if (file.kind == FileKind::Record || file.kind == FileKind::Draft) Write(here / name, Read(here / coinNode));
      SCOPED_TRACE(fmt::format("{} ({}) {}", file.label, name, kDamageNames[kind]));
      Inflict(here / name, damage);

      EXPECT_TRUE(StartAndNote(notes)) << "The start failed";
      const Noted noted = ReadNotes(notes);
      EXPECT_THAT(noted.exceptions, IsEmpty());
      EXPECT_LE(noted.seconds, usual.seconds + 1) << "The start took longer than usual";
      slowest = std::max(slowest, noted.seconds);

      const bool isDocument =
          file.kind == FileKind::Top || file.kind == FileKind::Node || file.kind == FileKind::Password;
      const bool missing = damage == Damage::Missing;
      const bool unreadable =
          damage == Damage::Folder || damage == Damage::Link || damage == Damage::Pipe || damage == Damage::Huge;
      // A damaged document takes the whole save back to the one before; the password is kept twice.
      if (file.kind == FileKind::Node || file.kind == FileKind::Top) {
        EXPECT_THAT(earlier, Contains(noted.coins)) << "The coins are not those of the save before";
      } else {
        EXPECT_EQ(noted.coins, second);
      }
      EXPECT_EQ(noted.lights, lights) << "The flashlight bought was lost";

      // A generation before is only read when it is needed, and a draft is the store's own to remove; a missing file
      // that is no document is no damage.
      bool noticed = isDocument || (!missing && (file.kind == FileKind::Sum || file.kind == FileKind::Record));
      if (file.kind == FileKind::Previous) noticed = unreadable;
      if (file.kind == FileKind::Draft) noticed = damage == Damage::Folder;
      const std::string named = file.kind == FileKind::Password ? "db.0" : (fs::path(relative) / name).string();
      const auto naming = [&](const std::string& line) { return line.find(named) != std::string::npos; };
      const auto lines = std::ranges::count_if(noted.warnings, naming);
      if (noticed) {
        EXPECT_GE(lines, 1) << "No line names the damaged file: " << PrintToString(noted.warnings);
      }

      EXPECT_EQ(Read(outside), kPrivate) << "The file outside was changed";
      EXPECT_FALSE(CopiedInside()) << "The file outside was copied into the data folder";
      ++cases;
    }
  }
  RecordProperty("damage_cases", cases);
  RecordProperty("usual_start_seconds", std::to_string(usual.seconds));
  RecordProperty("slowest_start_seconds", std::to_string(slowest));
}

}  // namespace
}  // namespace rq

// Plays each file in scripts/ as a test of its own. A script holds playtest's commands, "#" comments, and these:
//
//   settings YAML        laid over the settings; for one run: at its start, before the game launches
//   size WIDTH HEIGHT    the screen, at the start of a run
//   seed N               the random seed, at the start of a run
//   launch to hub        as a run's first command: gets through the consent window to the hub
//   restart              quits; what follows is a new process on the same data folder
//   expect text TEXT     an active text contains it now       expect no text TEXT
//   expect log TEXT      this run has logged it               expect no log TEXT
//   expect scene NAME    expect visible TARGET                expect no visible TARGET
//   until text TEXT      until gone TARGET
//   allow error TEXT     lets error lines that contain it pass
//   look NAME            checks that every text fits, and takes a picture when RQ_SHOTS names a folder

#include <algorithm>
#include <fstream>
#include <sstream>

#include "base/build_info.h"
#include "base/errors.h"
#include "playtest/commands.h"
#include "support/play_test.h"

namespace rq {
namespace {

struct Line {
  int number = 0;
  std::string text;
};

using Lines = std::vector<Line>;

std::filesystem::path ScriptFolder() { return BuildInfo::SourceFolder() / "tests/play/scripts"; }

std::vector<std::string> ScriptNames() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(ScriptFolder())) {
    if (entry.path().extension() == ".play") names.push_back(entry.path().stem());
  }
  std::ranges::sort(names);
  return names;
}

/// The lines of each run.
std::vector<Lines> ReadRuns(const std::filesystem::path& script) {
  std::vector<Lines> runs(1);
  std::ifstream file(script);
  int number = 0;
  for (std::string line; std::getline(file, line);) {
    ++number;
    const auto text = Trimmed(line);
    if (text == "restart") {
      runs.emplace_back();
    } else if (!text.empty() && !text.starts_with('#')) {
      runs.back().push_back({number, std::string(text)});
    }
  }
  return runs;
}

void Require(bool condition, std::string_view problem = "that is not so") {
  if (!condition) throw Error(std::string(problem));
}

class Script : public PlayTest, public testing::WithParamInterface<std::string> {
 protected:
  static std::filesystem::path File() { return ScriptFolder() / (GetParam() + ".play"); }

  /// Stops at the first line that fails.
  void Play(const Lines& lines) {
    for (const Line& line : lines) {
      const testing::ScopedTrace trace(File().c_str(), line.number, line.text);
      ASSERT_NO_THROW(Follow(line.text));
    }
  }

 private:
  void Follow(std::string_view line) {
    if (TakeWords(line, "settings")) return Configure(std::string(line));
    if (TakeWords(line, "allow error")) return AllowError(std::string(line));
    if (TakeWords(line, "size")) return ReadOptions(line, options.width, options.height);
    if (TakeWords(line, "seed")) return ReadOptions(line, options.seed);
    if (line == "launch to hub") return LaunchToHub();
    if (!player) Launch();
    if (TakeWords(line, "expect")) return Require(Holds(line));
    if (TakeWords(line, "until text")) return player->Until(line, [&] { return PlayDriver::Shows(line); });
    if (TakeWords(line, "until gone")) return player->UntilGone(std::string(line));
    if (TakeWords(line, "look")) return Look(line);
    const Reply reply = RunCommand(*player, line);
    Require(reply.ok, reply.json);
  }

  template <class... Values>
  void ReadOptions(std::string_view line, Values&... values) {
    std::istringstream stream{std::string(line)};
    Require(!player && (stream >> ... >> values), "expected numbers, before the run's first command");
  }

  bool Holds(std::string_view claim) const {
    const bool wanted = !TakeWords(claim, "no");
    if (TakeWords(claim, "text")) return PlayDriver::Shows(claim) == wanted;
    if (TakeWords(claim, "log")) return (log.Count(claim) > 0) == wanted;
    if (TakeWords(claim, "scene")) return (Scenes::ActiveName() == claim) == wanted;
    Require(TakeWords(claim, "visible"), "expected text, log, scene or visible");
    return PlayDriver::IsVisible(std::string(claim)) == wanted;
  }
};

TEST_P(Script, Plays) {
  const auto runs = ReadRuns(File());
  for (size_t run = 0; run + 1 < runs.size(); ++run) EarlierRun([&] { Play(runs[run]); });
  Play(runs.back());
}

INSTANTIATE_TEST_SUITE_P(, Script, testing::ValuesIn(ScriptNames()), [](const auto& script) { return script.param; });

}  // namespace
}  // namespace rq

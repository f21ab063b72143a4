/*
 * Starts the separate playtest program on a script of commands and judges it by its exit status,
 * its error output and the files it leaves. Each test writes the settings it needs into a
 * temporary folder and calls `Run`, which works inside that folder, so the flags can name those
 * files by relative path. `Run` keeps the error output in `terminal` and the next call replaces
 * it, so a check belongs directly after the run it is about.
 */
#include <cstdlib>
#include <fstream>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include "support/temp_folder.h"

namespace rq {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// Runs the real headless program.
class ProgramStart : public testing::Test {
 protected:
  /// Answers the exit status, or -1 when a signal ended the program. A `fileSizeLimit` holds for every file that the
  /// program writes.
  int Run(std::string_view commands, std::string_view flags, rlim_t fileSizeLimit = RLIM_INFINITY) {
    folder.Write("commands", commands);
    // The link leads to the running test binary, so playtest has to lie in the same directory,
    // wherever the tests are started from.
    const auto program = fs::read_symlink("/proc/self/exe").replace_filename("playtest");
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit before = limit;
    // Child processes inherit the limit. Only the soft one moves; the hard one stays as it was, so
    // the old value can be set again below.
    limit.rlim_cur = fileSizeLimit;
    setrlimit(RLIMIT_FSIZE, &limit);
    // With `exec` the program takes the shell's place, so a signal that ends it shows in `status`
    // as a signal and not as the shell's own exit code.
    const int status = std::system(fmt::format("cd '{}' && exec '{}' {} <commands >replies 2>terminal",
                                               folder.Path().string(), program.string(), flags)
                                       .c_str());
    // Otherwise the limit would also hold for what this process writes later.
    setrlimit(RLIMIT_FSIZE, &before);
    std::ifstream file(folder.Path() / "terminal");
    terminal.assign(std::istreambuf_iterator<char>(file), {});
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  TempFolder folder;
  std::string terminal;
};

TEST_F(ProgramStart, SettingsThatTheSaveStoreCannotUseAreRefusedWithTheirFileAndLine) {
  for (const char* key : {"iv", "keyTemplate"}) {
    folder.Write("mine.yaml", fmt::format("# Mine.\nsave: {{{}: ''}}\n", key));
    EXPECT_EQ(Run("stats\n", "--settings mine.yaml"), 1) << key;
    EXPECT_THAT(terminal,
                HasSubstr(fmt::format("mine.yaml:2: {}: the setting \"save.{}\" must not be empty", key, key)));
    EXPECT_EQ(std::ranges::count(terminal, '\n'), 1) << terminal;
  }
}

// A settings file that could hang or exhaust the start, or a key template that cannot be formatted, is refused at once
// with where it came from, and leaves no save behind.
TEST_F(ProgramStart, CraftedSettingsAreRefusedBeforeAnythingIsSaved) {
  // Opening a pipe for reading waits for a writer, and none comes here, so a program that simply
  // opened it would hang the test.
  ASSERT_EQ(mkfifo((folder.Path() / "pipe.yaml").c_str(), 0600), 0);
  const std::pair<std::string, std::string> cases[] = {
      {"--settings pipe.yaml", "pipe.yaml: it is not a regular file"},
      {"--settings /dev/zero", "/dev/zero: it is not a regular file"},
      {"--settings braces.yaml", "braces.yaml:2: keyTemplate: the setting \"save.keyTemplate\" cannot be formatted"},
      {"--settings open.yaml", "open.yaml:2: keyTemplate: the setting \"save.keyTemplate\" cannot be formatted"},
  };
  // This template asks for an argument by index 1; the next one opens a field that it never
  // closes.
  folder.Write("braces.yaml", "# Mine.\nsave: {keyTemplate: \"abc{1}\"}\n");
  folder.Write("open.yaml", "# Mine.\nsave: {keyTemplate: \"abc{\"}\n");
  for (const auto& [flags, complaint] : cases) {
    EXPECT_EQ(Run("stats\n", flags + " --data-dir saves"), 1) << flags;
    EXPECT_THAT(terminal, HasSubstr(complaint));
    EXPECT_FALSE(fs::exists(folder.Path() / "saves/SaveGame")) << flags;
  }
}

TEST_F(ProgramStart, AnUnknownSettingIsNamedWithItsPlaceAndTheGameGoesOn) {
  folder.Write("mine.yaml", "sdk:\n  latency: 0.1\n  latnecy: 3\n");
  EXPECT_EQ(Run("stats\n", "--settings mine.yaml --data-dir saves"), 0) << terminal;
  std::ifstream log(folder.Path() / "saves/game.log");
  // The misspelt key is the third line of the file. The warning is looked for in the log because
  // the run itself succeeds.
  EXPECT_THAT(std::string(std::istreambuf_iterator<char>(log), {}), HasSubstr("mine.yaml:3: latnecy"));
}

TEST_F(ProgramStart, AFileThatReachesTheSizeLimitDoesNotEndTheGame) {
  constexpr rlim_t kLimit = 2048;
  // Writing past the limit raises SIGXFSZ, which by default ends the process; `Run` would then
  // answer -1 instead of 0.
  EXPECT_EQ(
      Run("tap PopupGDPRManager.buttonAccept\nuntil scene Main Menu\nwait 5\nstats\n", "--data-dir saves", kLimit), 0)
      << terminal;
  // A smaller file would mean that the run never met the limit and proved nothing.
  EXPECT_EQ(fs::file_size(folder.Path() / "saves/game.log"), kLimit) << "The log reached the limit";
}

}  // namespace
}  // namespace rq

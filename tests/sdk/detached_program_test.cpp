/*
 * Runs small shell scripts through RunDetached and checks the reported result and what the child
 * process inherits. The scripts write what they saw into a temporary folder, and the tests read it
 * back once the callback has reported.
 */
#include "sdk/stand_ins/detached_program.h"

#include <fstream>
#include <future>
#include <iterator>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "support/temp_folder.h"

namespace rq {
namespace {

std::string Read(const std::filesystem::path& file) {
  std::ifstream stream(file);
  return {std::istreambuf_iterator<char>(stream), {}};
}

/// Whether the program succeeded with that argument, however long it takes.
bool Succeeds(const std::string& program, const std::string& argument) {
  // Blocks until the callback reports, so a callback that never came would hang the test.
  std::promise<bool> result;
  RunDetached(program, argument, [&](bool succeeded) { result.set_value(succeeded); });
  return result.get_future().get();
}

TEST(RunDetachedThreaded, TellsWhetherTheProgramStartedAndSucceeded) {
  const TempFolder temp;
  // The script notes its argument beside itself and exits with 0 only for "yes".
  const auto program = temp.Write("opener", "#!/bin/sh\necho \"$1\" > \"$0.heard\"\n[ \"$1\" = yes ]\n");
  chmod(program.c_str(), 0700);
  EXPECT_TRUE(Succeeds(program, "yes"));
  EXPECT_FALSE(Succeeds(program, "no"));
  EXPECT_FALSE(Succeeds(temp.Path() / "missing", "yes"));
  EXPECT_FALSE(Succeeds("rovat-quendle-has-no-such-program", "yes"));
  // The last script run had "no"; the two missing programs wrote nothing.
  EXPECT_EQ(Read(temp.Path() / "opener.heard"), "no\n");
}

TEST(RunDetachedThreaded, LeavesTheGamesFilesAndTerminalAlone) {
  const TempFolder temp;
  // Its standard input and error, then every file that it has open.
  const auto program = temp.Write("opener",
                                  "#!/bin/sh\n{ readlink /proc/$$/fd/0 /proc/$$/fd/2; "
                                  "for f in /proc/$$/fd/*; do readlink \"$f\"; done; } > \"$1\"\nexit 0\n");
  chmod(program.c_str(), 0700);
  // Opened without close-on-exec, so a plain fork and exec would pass it on to the child.
  std::FILE* held = std::fopen((temp.Path() / "held").c_str(), "w");
  ASSERT_TRUE(held);
  EXPECT_TRUE(Succeeds(program, temp.Path() / "open"));
  std::fclose(held);
  const std::string open = Read(temp.Path() / "open");
  EXPECT_THAT(open, testing::StartsWith("/dev/null\n/dev/null\n"));
  // Shows that the listing worked, which gives the missing "/held" its meaning.
  EXPECT_THAT(open, testing::HasSubstr("/open"));
  EXPECT_THAT(open, testing::Not(testing::HasSubstr("/held")));
}

}  // namespace
}  // namespace rq

/*
 * Checks the parts of a desktop host one by one: a data folder with one holder at a time, a log
 * file with a size limit, and the sums that place a picture in a window and a window on a display.
 * The folder and log tests work on real files or environment variables, the last two on numbers
 * alone.
 */
#include <cstdlib>
#include <fstream>
#include <iterator>

#include <gmock/gmock.h>

#include "base/errors.h"
#include "engine/host/data_folder.h"
#include "engine/host/game_window.h"
#include "engine/host/log_file.h"
#include "support/temp_folder.h"

namespace rq {
namespace {

TEST(DataFolder, ServesOneRunAtATime) {
  const TempFolder temp;
  const auto path = temp.Path() / "new/saves";
  {
    const DataFolder first(path);
    EXPECT_THROW(DataFolder{path}, IoError);
  }
  // The scope above has ended and given the folder up, so the same path opens again.
  EXPECT_NO_THROW(DataFolder{path});
  // A regular file stands where the parent folder would be, so no folder can be made there.
  EXPECT_THROW(DataFolder{temp.Write("file", "") / "saves"}, IoError);
}

TEST(DataFolder, DefaultsToTheUsersDataFolder) {
  setenv("HOME", "/home/owl", 1);
  setenv("XDG_DATA_HOME", "/data", 1);
  EXPECT_EQ(DataFolder::DefaultPath("game"), "/data/game");
  setenv("XDG_DATA_HOME", "", 1);
  EXPECT_EQ(DataFolder::DefaultPath("game"), "/home/owl/.local/share/game");
  unsetenv("HOME");
  EXPECT_THROW(DataFolder::DefaultPath("game"), IoError);
}

TEST(LogFile, StaysBoundedAcrossRunsAndKeepsTheNewestLines) {
  constexpr int kLimit = 1000;
  const TempFolder temp;
  const auto file = temp.Path() / "game.log";
  for (int run = 0; run < 20; ++run) {
    const LogFile log(file, std::nullopt, kLimit);
    for (int line = 0; line < 5; ++line) Log::Warning("run {} line {}", run, line);
  }
  std::string kept;
  // The older part comes first, so that the text joins up in the order of writing.
  for (const auto& part : {temp.Path() / "game.log.1", file}) {
    EXPECT_LE(std::filesystem::file_size(part), kLimit);
    std::ifstream stream(part);
    kept.append(std::istreambuf_iterator<char>(stream), {});
  }
  EXPECT_THAT(kept, testing::HasSubstr("run 16 line 0"));
  EXPECT_THAT(kept, testing::EndsWith("warning: run 19 line 4\n"));
}

TEST(Viewport, LetterboxesWhatIsNoPortraitShape) {
  EXPECT_EQ(Viewport::Fitting({540, 960}), (Viewport{{0, 0}, {540, 960}}));
  // The widest shape is 3:4, so 1080 * 3 / 4 = 810, and (1920 - 810) / 2 = 555 is left on each
  // side.
  EXPECT_EQ(Viewport::Fitting({1920, 1080}), (Viewport{{555, 0}, {810, 1080}}));
  EXPECT_EQ(Viewport::Fitting({300, 1000}), (Viewport{{0, 150}, {300, 700}}));
  EXPECT_EQ(Viewport::Fitting({0, 0}).size, glm::ivec2(1));
}

TEST(Placement, FillsAPortraitDisplayAndOpensPortraitOnAnother) {
  const auto on = [](glm::ivec2 display, glm::ivec2 origin, glm::ivec2 size) {
    return Placement::OnDisplay(display, origin, size);
  };
  EXPECT_EQ(on({1080, 1920}, {0, 40}, {1080, 1880}), (Placement{glm::ivec2(0, 40), {1080, 1880}, true}));
  // 0.88 of the free height of 1040 gives 915, and 9/16 of that gives 514.
  EXPECT_EQ(on({1920, 1080}, {0, 0}, {1920, 1040}), (Placement{std::nullopt, {514, 915}, false}));
  EXPECT_EQ(on({1000, 1000}, {0, 0}, {1000, 1000}), (Placement{std::nullopt, {495, 880}, false}));
  EXPECT_EQ(on({120, 200}, {0, 0}, {120, 200}), (Placement{glm::ivec2(0), {180, 320}, true}));
}

}  // namespace
}  // namespace rq

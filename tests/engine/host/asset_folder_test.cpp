/*
 * Checks which folder FindAssetFolder picks for a program, given the checkout it was built from
 * and the place of installed data relative to the program. The tests build small trees in a
 * temporary folder, where an empty settings.yaml stands for the data and empty files for the
 * programs. A last test checks the path that the platform reports for the running program.
 */
#include "engine/host/asset_folder.h"

#include <gmock/gmock.h>

#include "base/platform.h"
#include "support/temp_folder.h"

namespace rq {
namespace {

// A folder laid out as a checkout with a build in it, and as an installed prefix; each case leaves out some data.
struct Layout {
  // Also becomes the test's name, so it may hold only letters, digits and underscores and must be
  // unique in the suite.
  std::string name;
  bool checkoutData;
  bool installedData;
  std::string program;
  std::string expected;  // Under the temporary folder.
};

class AssetFolderLookup : public testing::TestWithParam<Layout> {};

TEST_P(AssetFolderLookup, FindsTheData) {
  const Layout& layout = GetParam();
  const TempFolder temp;
  if (layout.checkoutData) temp.Write("src/assets/settings.yaml", "");
  if (layout.installedData) temp.Write("usr/share/rovat-quendle/settings.yaml", "");
  temp.Write("src/build/release/rovat-quendle", "");
  temp.Write("usr/games/rovat-quendle", "");
  temp.Write("opt/rovat-quendle", "");
  const AssetPlaces places{
      .program = temp.Path() / layout.program, .checkout = temp.Path() / "src", .installed = "../share/rovat-quendle"};
  // Paths are compared as written, so the result must have its ".." steps resolved. For
  // usr/games/rovat-quendle, "../share/rovat-quendle" has to come back as usr/share/rovat-quendle.
  EXPECT_EQ(FindAssetFolder(places), temp.Path() / layout.expected);
}

// A program inside the checkout uses the checkout's data first. Elsewhere the installed data wins,
// then the checkout's, and with no data at all the installed place is still returned, so there is
// a path to name.
INSTANTIATE_TEST_SUITE_P(
    Layouts, AssetFolderLookup,
    testing::Values(Layout{"BuildInTheCheckoutPrefersItEvenWhenInstalled", true, true,
                           "src/build/release/rovat-quendle", "src/assets"},
                    Layout{"InstalledIgnoresTheCheckoutThatItWasBuiltFrom", true, true, "usr/games/rovat-quendle",
                           "usr/share/rovat-quendle"},
                    Layout{"InstalledWithoutAnyCheckout", false, true, "usr/games/rovat-quendle",
                           "usr/share/rovat-quendle"},
                    Layout{"APathThatClimbsOutOfTheCheckoutIsNotInIt", false, true,
                           "src/build/release/../../../usr/games/rovat-quendle", "usr/share/rovat-quendle"},
                    Layout{"BuildElsewhereUsesTheCheckout", true, false, "opt/rovat-quendle", "src/assets"},
                    Layout{"NothingAnywhereNamesTheInstalledPlace", false, false, "usr/games/rovat-quendle",
                           "usr/share/rovat-quendle"}),
    [](const auto& info) { return info.param.name; });

TEST(AssetFolder, AMovedPrefixTakesItsDataAlong) {
  const TempFolder temp;
  temp.Write("old/share/rovat-quendle/settings.yaml", "");
  temp.Write("old/games/rovat-quendle", "");
  // The whole prefix moves after it was filled. Only a place worked out from the program's present
  // position still leads to the data.
  std::filesystem::rename(temp.Path() / "old", temp.Path() / "new");
  const auto found = FindAssetFolder(
      {.program = temp.Path() / "new/games/rovat-quendle", .checkout = "", .installed = "../share/rovat-quendle"});
  EXPECT_EQ(found, temp.Path() / "new/share/rovat-quendle");
}

TEST(AssetFolder, ACheckoutIsOnlyTheFolderItselfNotOneWhoseNameStartsTheSame) {
  const TempFolder temp;
  temp.Write("src/assets/settings.yaml", "");
  temp.Write("src-copy/share/rovat-quendle/settings.yaml", "");
  temp.Write("src-copy/games/rovat-quendle", "");
  // As plain text, "src-copy/games" begins with "src". A comparison by characters would take the
  // program for a build in the checkout and return src/assets, which exists here; whole folder
  // names have to be compared.
  const auto found = FindAssetFolder({.program = temp.Path() / "src-copy/games/rovat-quendle",
                                      .checkout = temp.Path() / "src",
                                      .installed = "../share/rovat-quendle"});
  EXPECT_EQ(found, temp.Path() / "src-copy/share/rovat-quendle");
}

TEST(AssetFolder, TheRunningProgramIsThisTestsOwnFile) {
  const auto program = Platform::RunningProgram();
  EXPECT_TRUE(program.is_absolute());
  // This is the name of the test executable, so renaming that target means changing it here too.
  EXPECT_EQ(program.filename(), "engine_tests");
  EXPECT_TRUE(std::filesystem::is_regular_file(program));
}

}  // namespace
}  // namespace rq

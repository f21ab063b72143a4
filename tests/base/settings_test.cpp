/*
 * Checks how settings layered from several YAML documents are looked up, and that errors name the
 * file and line at fault. The overlays go into shared static settings, so within a test a later
 * document covers an earlier one and their order matters. Other tests cover required texts, the
 * kinds of file that are refused, warnings for unknown keys, and broken YAML.
 */
#include "base/settings.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "base/errors.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace rq {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Settings, AnOverlayReplacesOnlyTheKeysThatItNames) {
  Settings::Overlay(Data::Parse("ads: {latency: 0.5, fill: true}\nhost: a", "shipped.yaml"));
  Settings::Overlay(Data::Parse("ads: {fill: false}\nhost: ~", "mine.yaml"));
  Settings::Overlay(Data::Parse("# nothing", "empty.yaml"));

  EXPECT_EQ(Settings::Number("ads.latency"), 0.5);
  EXPECT_FALSE(Settings::Bool("ads.fill", true));
  // The null in mine.yaml hides the shipped host, so the fallback is used.
  EXPECT_EQ(Settings::Text("host", "none"), "none");
  // The path goes on below a number, which counts as absent rather than as an error.
  EXPECT_EQ(Settings::Number("ads.latency.deeper", 7), 7);
  EXPECT_THAT([] { Settings::Number("ads.fill"); }, ThrowsMessage<DataError>(HasSubstr("mine.yaml:1: fill")));
}

TEST(Settings, ARequiredTextIsRefusedWithTheFileAndLineThatEmptiedIt) {
  Settings::Overlay(Data::Parse("save: {iv: abc, key: xyz}\nads: {unit: a}", "shipped.yaml"));
  Settings::RequireText("save.iv");
  const std::pair<const char*, const char*> cases[] = {
      {"\nsave: {iv: ''}", "mine.yaml:2: iv: the setting \"save.iv\" must not be empty"},
      {"save:\n  iv: ~", "mine.yaml:2: iv: the setting \"save.iv\" must not be empty"},
      {"save: ~", "mine.yaml:1: save: the setting \"save.iv\" must not be empty"},
      {"save: {iv: [a]}", "mine.yaml:1: iv: expected a text"},
  };
  for (const auto& [yaml, error] : cases) {
    // Puts a good text back, since the previous case left the setting unusable.
    Settings::Overlay(Data::Parse("save: {iv: abc}", "fixed.yaml"));
    Settings::Overlay(Data::Parse(yaml, "mine.yaml"));
    EXPECT_THAT([] { Settings::RequireText("save.iv"); }, ThrowsMessage<DataError>(HasSubstr(error))) << yaml;
  }
  EXPECT_THAT([] { Settings::RequireText("ads.key"); }, ThrowsMessage<DataError>(HasSubstr("\"ads.key\" is missing")));
}

// The user's file is read only when it is a plain file of sensible size, and a key that nothing has is named with its
// place.
TEST(Settings, TheUsersFileIsReadWithCare) {
  const TempFolder folder;
  Settings::Overlay(Data::Parse("ads: {latency: 0.5}", "shipped.yaml"));
  const auto pipe = folder.Path() / "pipe.yaml";
  // An ordinary open for reading blocks on a pipe that has no writer, so checking the kind of file
  // only afterwards would hang this test.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const std::pair<std::filesystem::path, const char*> refused[] = {
      {pipe, "not a regular file"},
      {"/dev/zero", "not a regular file"},
      {folder.Path(), "not a regular file"},
      {folder.Write("huge.yaml", std::string(Settings::kLargestFile + 1, '#')), "larger than"},
      {folder.Path() / "missing.yaml", "No such file"},
  };
  for (const auto& [file, why] : refused) {
    EXPECT_THAT([&] { Settings::OverlayFile(file); }, ThrowsMessage<IoError>(HasSubstr(why))) << file;
  }

  LogCapture log;
  const auto mine = folder.Write("mine.yaml", "ads:\n  latency: 2\n  latnecy: 3\nhots: a\n");
  Settings::OverlayFile(mine);
  EXPECT_EQ(Settings::Number("ads.latency"), 2);
  EXPECT_THAT(log.Take(Log::Level::Warning),
              ElementsAre(HasSubstr(mine.string() + ":3: latnecy"), HasSubstr(mine.string() + ":4: hots")));
}

TEST(Data, BadYamlIsAnErrorWithFileAndLine) {
  for (const std::string& yaml : {std::string("a: 1\nb: [1, 2}"), std::string("a: 1\na: 2"),
                                  std::string("a: 1\nb: &x [*x]"), "a: 1\nb: " + std::string(5000, '[')}) {
    EXPECT_THAT([&] { Data::Parse(yaml, "bad.yaml"); }, ThrowsMessage<DataError>(HasSubstr("bad.yaml:2:")));
  }
}

}  // namespace
}  // namespace rq

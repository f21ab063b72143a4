#include "base/settings.h"

#include <gmock/gmock.h>

#include "base/errors.h"

namespace rq {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Settings, AnOverlayReplacesOnlyTheKeysThatItNames) {
  Settings::Overlay(Data::Parse("ads: {latency: 0.5, fill: true}\nhost: a", "shipped.yaml"));
  Settings::Overlay(Data::Parse("ads: {fill: false}\nhost: ~", "mine.yaml"));
  Settings::Overlay(Data::Parse("# nothing", "empty.yaml"));

  EXPECT_EQ(Settings::Number("ads.latency"), 0.5);
  EXPECT_FALSE(Settings::Bool("ads.fill", true));
  EXPECT_EQ(Settings::Text("host", "none"), "none");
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
    Settings::Overlay(Data::Parse("save: {iv: abc}", "fixed.yaml"));
    Settings::Overlay(Data::Parse(yaml, "mine.yaml"));
    EXPECT_THAT([] { Settings::RequireText("save.iv"); }, ThrowsMessage<DataError>(HasSubstr(error))) << yaml;
  }
  EXPECT_THAT([] { Settings::RequireText("ads.key"); }, ThrowsMessage<DataError>(HasSubstr("\"ads.key\" is missing")));
}

TEST(Data, BadYamlIsAnErrorWithFileAndLine) {
  for (const std::string& yaml : {std::string("a: 1\nb: [1, 2}"), std::string("a: 1\na: 2"),
                                  std::string("a: 1\nb: &x [*x]"), "a: 1\nb: " + std::string(5000, '[')}) {
    EXPECT_THAT([&] { Data::Parse(yaml, "bad.yaml"); }, ThrowsMessage<DataError>(HasSubstr("bad.yaml:2:")));
  }
}

}  // namespace
}  // namespace rq

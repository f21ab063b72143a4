/*
 * Loads the shipped assets and collects what is wrong with them, then plants faulty files of
 * several kinds to prove that the checks notice. FaultsUnder walks a folder, and Check picks what
 * to test by a file's path and by the type it loads as. A check reports by throwing or logging;
 * both end up in the log, from which the walk takes the lines and puts the file's path in front.
 */
#include "engine/assets/assets.h"

#include <algorithm>

#include "base/build_info.h"
#include "base/errors.h"
#include "base/settings.h"
#include "engine/audio/audio_source.h"
#include "engine/render/bitmap.h"
#include "engine/render/font.h"
#include "engine/render/sprite.h"
#include "engine/render/text_layout.h"
#include "engine/scene/instantiate.h"
#include "shell/game.h"
#include "support/engine_test.h"

namespace rq {
namespace {

using testing::HasSubstr;

/// Any value may end up on the screen, through a table if not through a text.
void CheckTexts(const Data& data) {
  for (const Data& child : data.Children()) CheckTexts(child);
  if (!data.Is(Data::Kind::Scalar)) return;
  if (const std::string missing = Font::MissingGlyphs(data.Text()); !missing.empty()) {
    data.Fail("no glyph for " + missing);
  }
  // The layout is thrown away; it is run because a tag with an unknown sprite name, such as cake
  // below, makes it fail.
  if (data.Text().find("<sprite=") != std::string::npos) TextLayout().Arrange(data.Text(), {}, {});
}

void CheckPicture(const Sprite& sprite) {
  // One pixel that is not fully transparent is enough to pass. A bitmap without pixels counts as
  // blank too, as all_of is true for an empty range.
  if (std::ranges::all_of(sprite.BitmapAt(0.25F).Pixels(), [](Pixel pixel) { return pixel.a == 0; })) {
    throw Error("the picture is blank");
  }
}

/// A sound outside the mixer would play on after the player has switched sounds off.
void CheckSounds(const GameObject& root) {
  if (const auto source = root.GetComponent<AudioSource>(); source && source->Clip() && !source->output) {
    throw Error(root.name + " plays a sound outside the mixer");
  }
  for (const auto& child : root.Children()) CheckSounds(*child);
}

class AssetsTest : public EngineTest {
 protected:
  void SetUp() override {
    Game game = ShippedGame();
    game.firstScene.clear();
    LaunchGame(game);
    shelf = GameObject::Create("Shelf");
    shelf->SetActive(false);
  }

  /// A line for each thing that is wrong with a file under `root`.
  std::vector<std::string> FaultsUnder(const std::filesystem::path& root) {
    std::vector<std::string> faults;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
      if (!entry.is_regular_file()) continue;
      const auto path = entry.path().lexically_relative(root);
      // Guard turns an exception into a log line, so one bad file does not end the walk. Taking
      // the lines before the next file ties them to this one and leaves nothing for TearDown to
      // fail on.
      Log::Guard([&] { Check(path); });
      for (const auto level : {Log::Level::Error, Log::Level::Exception}) {
        for (const std::string& line : log.Take(level)) faults.push_back(path.string() + ": " + line);
      }
    }
    return faults;
  }

 private:
  void Check(const std::filesystem::path& path) {
    if (path.parent_path() == "pages") return;  // These are for the browser.
    if (!AssetFiles::IsAssetPath(path.native())) throw Error("nothing can load a file of this kind");
    if (AssetFiles::IsDocument(path.native())) CheckTexts(AssetFiles::Document(path));
    if (path == "settings.yaml") return;
    if (path.parent_path() == "scenes") return Scenes::Verify(path.stem().native());
    const Ref<Entity> loaded = Assets::Load(path.native());
    if (const auto original = loaded.As<GameObject>()) CheckSounds(*Instantiate(original, shelf));
    if (const auto sprite = loaded.As<Sprite>()) CheckPicture(*sprite);
  }

  /// Inactive, since most components expect their own scene around them when they wake.
  Ref<GameObject> shelf;
};

TEST_F(AssetsTest, EveryShippedFileLoads) {
  for (const std::string& fault : FaultsUnder(BuildInfo::SourceFolder() / "assets")) ADD_FAILURE() << fault;
  // Check does not follow the paths inside the settings, so the files behind the text sprites are
  // looked up here.
  const Data textSprites = Settings::Find("text.sprites").value();
  for (const Data& sprite : textSprites.Entries()) EXPECT_TRUE(AssetFiles::Locate(sprite.Text())) << sprite.Text();
}

TEST_F(AssetsTest, TheCheckFindsEachKindOfFault) {
  const std::tuple<std::string, std::string_view, std::string> cases[] = {
      {"scenes/lost.yaml", "objects: [{name: A, Toggle: {checkmark: Nobody}}]", "Nobody"},
      {"templates/typo.yaml", "Image: {colour: ink}", "colour"},
      {"templates/picture.yaml", "Image: {sprite: sprites/none.svg}", "none.svg"},
      {"templates/glyph.yaml", "Text: {text: Owl 🦉}", "no glyph for 🦉"},
      {"templates/tag.yaml", R"(Text: {text: '<sprite="cake">'})", "cake"},
      {"templates/loud.yaml", "AudioSource: {clip: sounds/ui/click.ogg}", "outside the mixer"},
      {"sprites/blank.svg", R"(<svg width="9" height="9"></svg>)", "blank"},
      {"notes.docx", "", "of this kind"},
  };
  std::vector<testing::Matcher<std::string>> expected;
  for (const auto& [path, content, complaint] : cases) {
    WriteAsset(path, content);
    expected.push_back(testing::AllOf(testing::StartsWith(path), HasSubstr(complaint)));
  }
  // A folder is walked in no fixed order. The match also demands one line per case, so a file that
  // raises a second complaint fails the test.
  EXPECT_THAT(FaultsUnder(files.Path()), testing::UnorderedElementsAreArray(expected));
}

}  // namespace
}  // namespace rq

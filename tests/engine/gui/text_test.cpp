/*
 * Covers text from its measured size, through the cached glyph images, to the finished pixels and
 * typed input. Most tests use Show, which launches the engine, loads a canvas and runs one frame.
 * The glyph cache is called directly where timing matters, as when images are made on the task
 * pool while a scene loads. Its Find, EndFrame and HadAll are called there in the order of a
 * frame: look glyphs up, close the frame, then ask whether any was missing.
 */
#include "engine/gui/text.h"

#include "base/task_pool.h"
#include "engine/gui/text_input.h"
#include "engine/input/input.h"
#include "engine/render/glyph_cache.h"
#include "engine/render/offscreen.h"
#include "support/engine_test.h"

namespace rq {
namespace {

class TextTest : public EngineTest {
 protected:
  void Show(std::string_view children) {
    Launch();
    LoadCanvas(children);
    Step();
  }
};

TEST_F(TextTest, ItsRectangleAndItsRowFollowItsContent) {
  Show(R"({name: Row, RectTransform: {}, RowLayout: {}, children: [{name: Word, RectTransform: {}, Text: {text: Hi}}]},
          {name: Tale, RectTransform: {width: 200}, Text: {text: one, size: 40}})");
  const float narrow = Find<RectTransform>("Row")->Width();
  Find<Text>("Word")->SetText("Hi Hi Hi");
  // Three words and two spaces must be wider than three words. The row has no size of its own, so
  // it grows with its item rather than wrapping it.
  EXPECT_GT(Find<RectTransform>("Row")->Width(), 3 * narrow);
  EXPECT_EQ(Find<Text>("Word")->Arranged().LineCount(), 1);

  EXPECT_NEAR(Find<RectTransform>("Tale")->Height(), 48, 1);
  Find<Text>("Tale")->SetText("one two three four five");
  // A line at size 40 is 48 high, and at a width of 200 these words need three. With a fixed
  // height of 50 they no longer fit, hence the overflow below.
  EXPECT_NEAR(Find<RectTransform>("Tale")->Height(), 3 * 48, 1);
  EXPECT_FALSE(Find<Text>("Tale")->Overflows());
  Find<RectTransform>("Tale")->SetSize({200, 50});
  EXPECT_TRUE(Find<Text>("Tale")->Overflows());
}

TEST_F(TextTest, GlyphsAreRasterisedOnlyToBeDrawnAndOnlyOnce) {
  Show("{name: Label, Text: {text: Cheese 奶酪, size: 60}}");
  Wait(1);
  EXPECT_EQ(GlyphCache::Bytes(), 0);
  Offscreen::Capture();
  const size_t atRest = GlyphCache::Bytes();
  EXPECT_GT(atRest, 0);
  EXPECT_EQ(Offscreen::DrawCalls(), 1);

  // Each of these characters was in the first text, so nothing new is rasterised.
  Find<Text>("Label")->SetText("hese 酪");
  Offscreen::Capture();
  EXPECT_EQ(GlyphCache::Bytes(), atRest);

  // Steps through 21 scales from 0 to 1. An image for every one of them would take far more than
  // twice the memory.
  for (int step = 0; step <= 20; ++step) {
    Find("Label")->transform.SetLocalScale(Vec3(step / 20.0F));
    Offscreen::Capture();
  }
  EXPECT_LT(GlyphCache::Bytes(), 2 * atRest) << "Popping in passes through only a few sizes";
}

TEST_F(TextTest, BehindACurtainNewGlyphsComeFromThePoolAndOnAShownSceneWithoutFail) {
  Launch();
  GlyphCache::SetBackground(true);
  const GlyphImage* shown = GlyphCache::Find(U'Q', 40, 0);
  ASSERT_NE(shown, nullptr) << "No scene is on its way in";
  const int width = shown->bitmap.Width();
  WriteAsset("scenes/stage.yaml", "objects: []");
  {
    const auto load = Scenes::LoadAsync("Stage");
    // Holds the load open, so that the cache goes on treating the scene as being on its way in.
    load->allowActivation = false;
    EXPECT_NE(GlyphCache::Find(U'Q', 40, 0), nullptr) << "One made before stays";
    EXPECT_EQ(GlyphCache::Find(U'R', 40, 0), nullptr);
    // The size is part of what identifies an image, so the Q made at 40 does not serve for 60.
    EXPECT_EQ(GlyphCache::Find(U'Q', 60, 0), nullptr);
    GlyphCache::EndFrame();
    EXPECT_FALSE(GlyphCache::HadAll());
    TaskPool::WaitUntilIdle();
    EXPECT_NE(GlyphCache::Find(U'R', 40, 0), nullptr);
    // Asking is what sends a missing glyph to the pool: S is null now, and the frame after the
    // curtain relies on this request.
    EXPECT_EQ(GlyphCache::Find(U'S', 40, 0), nullptr);
    GlyphCache::EndFrame();
    EXPECT_FALSE(GlyphCache::HadAll());
  }
  Step();
  // The curtain has gone while one is still on the pool: the frame waits for it rather than go without.
  const size_t before = GlyphCache::Bytes();
  ASSERT_NE(GlyphCache::Find(U'S', 40, 0), nullptr);
  EXPECT_GT(GlyphCache::Bytes(), before);
  // T was never asked for before, so it is made on the spot.
  EXPECT_NE(GlyphCache::Find(U'T', 40, 0), nullptr);
  GlyphCache::EndFrame();
  EXPECT_TRUE(GlyphCache::HadAll());
  EXPECT_EQ(GlyphCache::Find(U'Q', 40, 0)->bitmap.Width(), width);
  // The switch belongs to the cache and not to this fixture, so it is put back for later tests.
  GlyphCache::SetBackground(false);
}

TEST_F(TextTest, ItsEdgesStaySharpWhenItIsEnlarged) {
  Show("{name: Label, scale: 8, Text: {text: l, size: 40, color: '#ffffff', outlineColor: '#ff0000'}}");
  const Snapshot picture = Offscreen::Capture();
  int face = 0, outline = 0, blurred = 0;
  for (int x = 0; x < picture.width; ++x) {
    // Walks the middle row across the stem. White is the letter, pure red its outline, and any
    // mixture counts as blur; pixels without red are background.
    const Pixel pixel = picture.At(x, picture.height / 2);
    if (pixel.r > 0) ++(pixel.g == 255 ? face : pixel.r == 255 && pixel.g == 0 ? outline : blurred);
  }
  EXPECT_GT(face, 20);
  EXPECT_NEAR(outline, 2 * 0.1 * 240, 4);
  EXPECT_LE(blurred, 8) << "Four edges of at most two pixels each";
}

TEST_F(TextTest, AnInputTakesKeysOnlyWhileFocusedAndMasksThem) {
  Show(R"({name: Code, RectTransform: {size: [400, 90]},
           TextInput: {label: Typed, placeholder: Hint, masked: true, characterLimit: 4},
           children: [{name: Typed, Text: {}}, {name: Hint}]})");
  const auto input = Find<TextInput>("Code");
  int submissions = 0;
  input->onSubmit.Add([&] { ++submissions; });
  // Feeds one frame with text and then an optional key, and returns what the input holds
  // afterwards.
  const auto type = [&](const char* text, std::optional<Input::Key> key = {}) {
    Input::QueueText(text);
    if (key) Input::QueueKey(*key);
    Step();
    return input->GetText();
  };

  EXPECT_EQ(type("x"), "");
  player->TapNow("Code");
  EXPECT_EQ(type("", Input::Key::Backspace), "");
  // The line break is dropped, and Backspace removes one whole character, not one byte of its
  // encoding.
  EXPECT_EQ(type("a\n奶酪", Input::Key::Backspace), "a奶");
  EXPECT_EQ(Find<Text>("Typed")->GetText(), "••");
  EXPECT_FALSE(Find("Hint")->IsActive());
  // The limit counts characters: two are there already, so b and c fit and d is dropped.
  EXPECT_EQ(type("bcd", Input::Key::Enter), "a奶bc");
  EXPECT_EQ(submissions, 1);

  input->SetText("");
  // Enter has also ended the focus, so typing has no effect until the next tap.
  EXPECT_EQ(type("x"), "");
  EXPECT_TRUE(Find("Hint")->IsActive());
}

}  // namespace
}  // namespace rq

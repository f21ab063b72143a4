/*
 * Checks how marked-up text becomes placed characters: what counts as a visible character, where
 * lines break, how a block sits in its box and how far it shrinks to fit. The rich text checks
 * work on strings alone, while the layout checks launch the engine and share one layout object.
 * Each arrangement replaces the one before, so size, extent and overflow are those of the latest
 * call. Positions have y pointing up, so the first line has the highest baseline.
 */
#include "engine/render/text_layout.h"

#include <utf8cpp/utf8.h>

#include "engine/math/color_text.h"
#include "engine/render/font.h"
#include "engine/render/rich_text.h"
#include "support/engine_test.h"

namespace rq {
namespace {

using testing::ElementsAre;

TEST(RichText, APrefixCountsCharactersAndNeverCutsATag) {
  // Eight visible characters: two ideographs, a space, three letters, the picture as one, and the
  // exclamation mark. Plain text leaves the picture out. A prefix that stops inside a colour
  // closes its tag, and a negative count gives nothing.
  constexpr std::string_view kText = R"(给我 <color=green>Egg</color><sprite="coin" index=0>!)";
  EXPECT_EQ(RichText::VisibleLength(kText), 8);
  EXPECT_EQ(RichText::Plain(kText), "给我 Egg!");
  const std::pair<int, std::string_view> cases[] = {
      {-1, ""},
      {1, "给"},
      {3, "给我 "},
      {4, "给我 <color=green>E</color>"},
      {7, R"(给我 <color=green>Egg</color><sprite="coin" index=0>)"},
      {99, kText},
  };
  for (const auto& [count, prefix] : cases) EXPECT_EQ(RichText::VisiblePrefix(kText, count), prefix);
}

TEST(RichText, WhatIsNoTagIsText) {
  // The last text is one letter and three bytes that aren't valid UTF-8; each stray byte counts as
  // one character, so length and byte count agree.
  for (const std::string_view text : {"1 < 2 > 0", "<b>x</b>", "<color=red", "<", "a\xff\xe7\xbb"}) {
    EXPECT_EQ(RichText::Plain(text), text);
    EXPECT_EQ(RichText::VisibleLength(text), std::ssize(text));
  }
}

class TextLayoutTest : public EngineTest {
 protected:
  void SetUp() override { Launch(); }

  // Rebuilds the lines from the placed items by grouping them on their baseline, highest first.
  // Spaces and line breaks are items too, so they stay at the end of their line. A width or height
  // of 0 sets no limit.
  std::vector<std::string> Lines(std::string_view text, float width) {
    layout.Arrange(text, {.size = 40}, {width, 0});
    std::map<float, std::string, std::greater<>> byBaseline;
    for (const auto& item : layout.Items()) utf8::append(item.character, byBaseline[item.pen.y]);
    std::vector<std::string> lines;
    for (const auto& [baseline, line] : byBaseline) lines.push_back(line);
    return lines;
  }

  TextLayout layout;
};

TEST_F(TextLayoutTest, WrapsAtWordsAndBetweenIdeographs) {
  EXPECT_THAT(Lines("feed the troll now", 190), ElementsAre("feed the ", "troll now"));
  EXPECT_THAT(Lines("one\n\ntwo", 0), ElementsAre("one\n", "\n", "two"));
  // Four ideographs of 40 take 160 of the 175, and a fifth would need 200.
  EXPECT_THAT(Lines("我不想吃这个", 175), ElementsAre("我不想吃", "这个"));
  // The comma may not begin a line, so the ideograph before it moves down with it.
  EXPECT_THAT(Lines("我不想吃，好", 175), ElementsAre("我不想", "吃，好"));
  EXPECT_THAT(Lines("给我Cheese", 175), ElementsAre("给我", "Cheese"));
  EXPECT_FALSE(layout.Overflows());

  // Where not even one letter fits, each still gets a line of its own, and the layout reports the
  // overflow.
  EXPECT_THAT(Lines("abc", 1), ElementsAre("a", "b", "c"));
  EXPECT_TRUE(layout.Overflows());
}

TEST_F(TextLayoutTest, AlignsInItsBox) {
  const auto penAt = [&](TextAlignment align) {
    layout.Arrange("Hello ", {.size = 40, .align = align}, {400, 200});
    return layout.Items().front().pen;
  };
  const Vec2 topLeft = penAt(TextAlignment::TopLeft);
  // The room left over in the box. Centring moves the pen by half of it, right and down, and the
  // bottom right by all of it.
  const Vec2 room = Vec2(400, 200) - layout.Extent();
  EXPECT_EQ(topLeft.x, 0);
  EXPECT_NEAR(topLeft.y, 200 - 38, 0.01);
  EXPECT_LT(glm::distance(penAt(TextAlignment::Center), topLeft + Vec2(room.x, -room.y) / 2.0F), 0.01);
  EXPECT_LT(glm::distance(penAt(TextAlignment::BottomRight), topLeft + Vec2(room.x, -room.y)), 0.01);
  EXPECT_NEAR(layout.Items().back().pen.x, 400, 1) << "The trailing space takes no room";
}

TEST_F(TextLayoutTest, ShrinksOnlyAsFarAsItMustAndMay) {
  const TextFormat format{.size = 60, .minSize = 20};
  layout.Arrange("Go", format, {200, 70});
  EXPECT_EQ(layout.Size(), 60);

  layout.Arrange("Schoolmaster", format, {200, 70});
  // The word is shrunk to one line that nearly fills the 200 width, rather than broken or made
  // smaller than needed.
  EXPECT_FALSE(layout.Overflows());
  EXPECT_EQ(layout.LineCount(), 1);
  EXPECT_NEAR(layout.Extent().x, 199, 1.1);

  layout.Arrange("Far too many words for so small a box", format, {100, 30});
  // Stops at minSize even though the text still doesn't fit.
  EXPECT_EQ(layout.Size(), 20);
  EXPECT_TRUE(layout.Overflows());
}

TEST_F(TextLayoutTest, TagsColourAndPlacePictures) {
  // Closing a colour returns to the one around it, so d is lamp again. The surplus closing tag is
  // swallowed, and e and the picture have no colour of their own.
  layout.Arrange(R"(a<color=lamp>b<color=#0000ff>c</color>d</color></color>e<sprite="coin" index=0>)", {}, {});
  std::vector<std::optional<Color>> colors;
  for (const auto& item : layout.Items()) colors.push_back(item.color);
  const auto lamp = ParseColor("lamp");
  EXPECT_THAT(colors, ElementsAre(std::nullopt, lamp, Color{0, 0, 1}, lamp, std::nullopt, std::nullopt));
  EXPECT_TRUE(layout.Items().back().sprite);

  layout.Arrange("</color>", {.richText = false}, {});
  // With rich text off, the tag's eight characters are laid out as they stand.
  EXPECT_EQ(layout.Items().size(), 8);
}

TEST_F(TextLayoutTest, TheFontFallsBackKernsAndKnowsWhatItLacks) {
  // Tags and the line break aren't reported, only the owl that no font has.
  EXPECT_EQ(Font::MissingGlyphs("Không <color=red>给我</color>\n× 🦉"), "🦉");
  EXPECT_LT(Font::Kerning(U'A', U'V'), -0.02);
  EXPECT_NEAR(Font::Kerning(U'H', U'H'), 0, 0.005);

  const GlyphBitmap capital = Font::Rasterize(U'H', 100);
  EXPECT_NEAR(capital.top, 71, 2);
  // Top is measured up from the baseline, so top less height is where the bitmap's lower edge
  // lies.
  EXPECT_NEAR(capital.top - capital.height, -1, 1) << "It stands on the baseline";
}

}  // namespace
}  // namespace rq

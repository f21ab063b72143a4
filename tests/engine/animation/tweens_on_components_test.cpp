/*
 * Checks the tweens that act on particular components: anchored position, alpha, colour, volume
 * and typed text. Several run at once on the same two objects, to show that they do not disturb
 * one another. The typing tests step frame by frame until the tween is over and look at the text
 * and its layout after every frame.
 */
#include <string>
#include <vector>

#include "engine/animation/tweens.h"
#include "engine/audio/audio_source.h"
#include "engine/gui/canvas_group.h"
#include "engine/gui/image.h"
#include "engine/gui/text.h"
#include "engine/render/rich_text.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"

namespace rq {
namespace {

class ComponentTweenTest : public EngineTest {
 protected:
  void SetUp() override {
    Launch();
    LoadScene(R"(
objects:
  - {name: Ghost, SpriteRenderer: {}, AudioSource: {}, TweenAnimation: {color: black, alpha: 0.5, ease: Linear, duration: 2}}
  - name: Canvas
    Canvas: {}
    children:
      - {name: Panel, RectTransform: {anchor: top_left, position: [10, 0]}, CanvasGroup: {}, Image: {}}
      - {name: Speech, Text: {}}
)");
  }
};

TEST_F(ComponentTweenTest, EachChangesOnlyItsOwnValue) {
  Tweens::AnchoredMove(Find<RectTransform>("Panel"), {30, -8}, 1);
  Tweens::Fade(Find<CanvasGroup>("Panel"), 0.25F, 1);
  // Tint and fade share one colour, so they run one after the other, and the fade has to keep the
  // red. The other Fade on this object changes the group's alpha, not the image's.
  Sequence(Find("Panel"))
      .Append(Tweens::Tint(Find<Image>("Panel"), Color::Red(), 0.5F))
      .Append(Tweens::Fade(Find<Image>("Panel"), 0, 0.5F));
  Tweens::Volume(Find<AudioSource>("Ghost"), 0, 2).SetEase(Ease::Linear);
  Wait(1);
  EXPECT_EQ(Find<RectTransform>("Panel")->AnchoredPosition(), Vec2(30, -8));
  EXPECT_EQ(Find<CanvasGroup>("Panel")->alpha, 0.25F);
  EXPECT_EQ(Find<Image>("Panel")->color, Color::Red().WithAlpha(0));
  EXPECT_NEAR(Find<AudioSource>("Ghost")->Volume(), 0.5, 1e-3);
  EXPECT_NEAR(Find<SpriteRenderer>("Ghost")->color.g, 0.5, 1e-3);
  EXPECT_NEAR(Find<SpriteRenderer>("Ghost")->color.a, 0.75, 1e-3);
}

TEST_F(ComponentTweenTest, TypingCountsCharactersAndKeepsTagsWhole) {
  const auto speech = Find<Text>("Speech");
  std::vector<std::string> shown;
  // Keeps a text only when it differs from the last, which leaves the distinct stages. A Chinese
  // character counts as one although it takes several bytes, and a tag that is still open is
  // closed in what shows.
  for (const Tween typing = Tweens::Type(speech, "给我<color=red>ab</color>", 1); typing.IsActive();) {
    Step();
    if (shown.empty() || shown.back() != speech->ShownText()) shown.push_back(speech->ShownText());
  }
  EXPECT_THAT(shown, testing::ElementsAre("", "给", "给我", "给我<color=red>a</color>", "给我<color=red>ab</color>"));
}

// A long last word that the whole text carries over to the next line is typed there from its first letter, never at the
// end of the line above, and nothing that has shown moves as the rest comes.
TEST_F(ComponentTweenTest, ATypedTextKeepsItsLineBreaksFromTheFirstLetterToTheLast) {
  const auto speech = Find<Text>("Speech");
  Find<RectTransform>("Speech")->SetSize({300, 200});
  const std::string whole = "Pip and Moss sat\nby Wren, overlooking Tuck";
  speech->SetText(whole);
  Step();
  // A copy is needed, because typing arranges the same text again and would change a reference.
  const std::vector<TextLayout::Item> final = speech->Arranged().Items();
  ASSERT_GE(speech->Arranged().LineCount(), 3);

  int checked = 0;
  for (const Tween typing = Tweens::Type(speech, whole, 1); typing.IsActive(); ++checked) {
    Step();
    const auto& items = speech->Arranged().Items();
    // The text is plain ASCII, so its size in bytes is also its number of characters.
    const size_t shown = RichText::Plain(speech->ShownText()).size();
    ASSERT_GE(items.size(), shown);
    for (size_t i = 0; i < shown; ++i) {
      ASSERT_EQ(items[i].pen, final[i].pen) << "character " << i << " of " << speech->ShownText();
    }
  }
  // Guards against a typing that ends after a few frames and so checks almost nothing.
  EXPECT_GT(checked, 30);
}

}  // namespace
}  // namespace rq

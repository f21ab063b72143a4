#include <string>
#include <vector>

#include "engine/animation/tweens.h"
#include "engine/audio/audio_source.h"
#include "engine/gui/canvas_group.h"
#include "engine/gui/image.h"
#include "engine/gui/text.h"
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
  for (const Tween typing = Tweens::Type(speech, "给我<color=red>ab</color>", 1); typing.IsActive();) {
    Step();
    if (shown.empty() || shown.back() != speech->GetText()) shown.push_back(speech->GetText());
  }
  EXPECT_THAT(shown, testing::ElementsAre("", "给", "给我", "给我<color=red>a</color>", "给我<color=red>ab</color>"));
}

}  // namespace
}  // namespace rq

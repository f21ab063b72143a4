/*
 * Checks how a Progressor turns a value, its range and its animation mode into events and into
 * what the attached views show. Load() builds the scene from text, runs one frame and then
 * subscribes, so the events of the start are not in the list. Heard() hands over the collected
 * events and empties the list, which makes an expectation cover the calls since the previous read.
 * The later tests read the views themselves, among them images, texts and rows of objects.
 */
#include "ui/progress/progressor.h"

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/gui/image.h"
#include "engine/gui/text.h"
#include "engine/render/sprite.h"
#include "support/engine_test.h"
#include "ui/progress/bar_targets.h"
#include "ui/progress/install.h"

namespace rq::Norvo::UI::ProgressSystem {
namespace {

using testing::ElementsAre;

class ProgressorTest : public EngineTest {
 protected:
  /// Loads a progressor with those fields above those views, and notes its events from its second frame on.
  void Load(std::string_view fields, std::string_view views = "[]") {
    // Doubled braces are literal ones in the format string; the three single pairs take the name,
    // the fields and the views.
    Launch(InstallProgress);
    LoadScene(fmt::format("objects: [{{name: Bar, Canvas: {{}}, Progressor: {{{}}}, children: {}}}]", fields, views));
    bar = Find<Progressor>("Bar");
    Step();
    Listen(bar->onValueChanged, "value");
    Listen(bar->onProgressChanged, "progress");
    Listen(bar->onAnimateValueChanged, "shown");
    Listen(bar->onAnimateProgressChanged, "shown progress");
  }

  void Listen(Event<float>& event, const char* name) {
    event.Add([this, name](float number) { heard.push_back(fmt::format("{} {}", name, number)); });
  }
  std::vector<std::string> Heard() { return std::exchange(heard, {}); }

  Ref<Progressor> bar;
  std::vector<std::string> heard;
};

TEST_F(ProgressorTest, NotifiesOfRealChangesInOrder) {
  Load("maxValue: 10");
  // 70 is limited to the maximum of 10, which is progress 1. Without a smooth mode the shown value
  // follows in the same call.
  bar->SetValue(70);
  EXPECT_THAT(Heard(), ElementsAre("value 10", "progress 1", "shown 10", "shown progress 1"));
  // Three calls that raise nothing: progress 2 is limited to the 1 it already has, the silent
  // setter notifies nobody, and the minimum is 0 already.
  bar->SetProgress(2);
  bar->SetValueSilent(7);
  bar->SetMinValue(0);
  EXPECT_THAT(Heard(), ElementsAre());
  // The value of 7 no longer fits and is cut to 4, so the value events come along with the
  // progress events.
  bar->SetMaxValue(4);
  EXPECT_THAT(Heard(), ElementsAre("value 4", "progress 1", "shown 4", "shown progress 1"));
  // Setting the same maximum again leaves the value alone but still raises both progress events,
  // unlike the repeated minimum above.
  bar->SetMaxValue(4);
  EXPECT_THAT(Heard(), ElementsAre("progress 1", "shown progress 1"));
  // Minimum and maximum are now both 4. The empty range counts as progress 0, so nothing is
  // divided by zero.
  bar->SetMinValue(4);
  EXPECT_THAT(Heard(), ElementsAre("progress 0", "shown progress 0"));

  bar->SetMinValueSilent(0);
  bar->SetValueSilent(3.7F);
  // Whole numbers drop the fraction: 3.7 becomes 3, and 3 of 4 is 0.75.
  bar->SetWholeNumbers(true);
  EXPECT_THAT(Heard(), ElementsAre("value 3", "progress 0.75", "shown 3", "shown progress 0.75"));
}

TEST_F(ProgressorTest, SmoothModeFollowsAtItsSpeedOnlyWhileActive) {
  Load("animateValueMode: Smooth");
  bar->SetProgress(1);
  EXPECT_THAT(Heard(), ElementsAre("value 1", "progress 1"));
  // A quarter of a second covers half the range, a speed of 2 a second. The remaining way from 0.5
  // to 0.9 takes 0.2 s, so the later wait of 0.25 s ends exactly on the target.
  Wait(0.25);
  EXPECT_NEAR(bar->AnimateProgress(), 0.5, 1e-3);
  // While the object is inactive the target may change, but the shown progress stands still until
  // the object is active again.
  bar->Object().SetActive(false);
  bar->SetProgress(0.9F);
  Wait(1);
  EXPECT_NEAR(bar->AnimateProgress(), 0.5, 1e-3);
  bar->Object().SetActive(true);
  Wait(0.25);
  EXPECT_EQ(bar->AnimateProgress(), 0.9F);

  // Moves target and shown value together, so after its own events are discarded there is nothing
  // left to animate.
  bar->SetValueAndAnimateValue(0.25F);
  Heard();
  Wait(1);
  EXPECT_THAT(Heard(), ElementsAre());

  bar->SetValue(1);
  // In Custom mode the shown value is not moved by the progressor, so it stays at 0.25 although
  // the value is 1.
  bar->SetAnimateValueMode(AnimateValueMode::Custom);
  Wait(1);
  EXPECT_EQ(bar->AnimateValue(), 0.25F);
}

TEST_F(ProgressorTest, ViewsShowTheStoredStateFromTheFirstFrame) {
  // 9 of 20 is progress 0.45, from which the expected numbers follow: the inverse fill is 1 - 0.45
  // = 0.55, the knob is at 0.45 * 200 = 90 and the dot at 10 + 0.45 * 100 = 55.
  Load("maxValue: 20, value: 9, listProgressTarget: [Fill, Slide, Percent, Count, Knob, Dot, Dial]", R"([
    {name: Fill, Image: {}, ProgressTargetImage: {targetProgress: InverseProgress}},
    {name: Slide, ProgressTargetChangeAnchor: {direction: TopToBottom}},
    {name: Percent, Text: {}, ProgressTargetText: {}},
    {name: Count, Text: {}, ProgressTargetTextValueAndMaxValueSimple: {}},
    {name: Knob, RectTransform: {}, ProgressTargetTwoAnchoredPosition: {anchoredPositionB: [200, 0, 0]}},
    {name: A, position: [0, 10]}, {name: B, position: [0, 110]},
    {name: Dot, ProgressTargetTwoPoint: {pointA: A, pointB: B}},
    {name: Dial, ProgressTargetAnimator: {},
     Animator: {clips: {Fill: {length: 1}}, states: {Fill: {time: progress}}}}])");
  EXPECT_NEAR(Find<Image>("Fill")->fillAmount, 0.55, 1e-3);
  EXPECT_NEAR(Find<RectTransform>("Slide")->Height(), 0.45 * 1280, 0.01);
  // The upper anchor stays at the top, so the bar grows downwards from there.
  EXPECT_EQ(Find<RectTransform>("Slide")->AnchorMax(), Vec2(1));
  EXPECT_EQ(Find<Text>("Percent")->GetText(), "45%");
  EXPECT_EQ(Find<Text>("Count")->GetText(), "9/20");
  EXPECT_NEAR(Find<RectTransform>("Knob")->AnchoredPosition().x, 90, 1e-3);
  EXPECT_NEAR(Find("Dot")->transform.LocalPosition().y, 55, 1e-3);
  EXPECT_NEAR(Find<Animator>("Dial")->GetFloat("progress"), 0.45, 1e-3);
}

TEST_F(ProgressorTest, RowsLightWholeElementsButAtLeastOne) {
  Load("listProgressTarget: [Tints, Sprites, Objects]", R"([
    {name: A, Image: {}}, {name: B, Image: {}}, {name: C, Image: {}},
    {name: Tints, ProgressTargetImageChangeColor: {fillColor: black, listImage: [A, B, C]}},
    {name: Sprites, ProgressTargetImageChangeSprite: {fillSprite: sprites/ui/icon_star.svg, listImage: [A, B, C]}},
    {name: Objects, ProgressTargetSetActiveObject: {listObject: [A, B, C]}}])");
  // Three elements make 0.99 worth 2.97, which lights two, while 0.01 still lights one. Values
  // within a tiny distance of an end count as that end: 0.0000001 lights none and 0.999999 lights
  // all three.
  for (const auto& [progress, lit] : {std::pair(0.01F, 1), {0.0000001F, 0}, {0.99F, 2}, {0.999999F, 3}}) {
    bar->SetProgress(progress);
    for (int index = 0; index < 3; ++index) {
      SCOPED_TRACE(fmt::format("element {} at {}", index, progress));
      // The three rows work on the same children A, B and C, so one element shows the result of
      // all of them: colour, sprite and active state.
      const auto image = bar->Object().Child(index)->GetComponent<Image>();
      EXPECT_EQ(image->color == Color::Black(), index < lit);
      EXPECT_EQ(static_cast<bool>(image->GetSprite()), index < lit);
      EXPECT_EQ(image->Object().IsActive(), index < lit);
    }
  }
}

TEST_F(ProgressorTest, FailingViewIsLoggedAndCostsThoseAfterItTheUpdate) {
  Load("value: 0.5, listProgressTarget: [First]", R"([
    {name: First, Image: {}, ProgressTargetImage: {}}, {name: Second, Image: {}, ProgressTargetImage: {}}])");
  EXPECT_TRUE(bar->AddProgressTarget(Find<ProgressTarget>("Second")));
  EXPECT_FALSE(bar->AddProgressTarget(Find<ProgressTarget>("Second")));
  // Takes away the image that the first view writes to, so its update throws. The exception is
  // logged, Second keeps its old fill, and the four events are still raised.
  Find<Image>("First")->DestroyImmediate();
  bar->SetValue(1);
  EXPECT_EQ(log.TakeExceptions().size(), 1);
  EXPECT_EQ(Find<Image>("Second")->fillAmount, 0.5F);
  EXPECT_EQ(Heard().size(), 4);

  EXPECT_TRUE(bar->RemoveProgressTarget(Find<ProgressTarget>("First")));
  // A number outside the enum is logged and treated as plain progress; the inverse would give 0.75
  // here.
  Find<ProgressTargetImage>("Second")->targetProgress = static_cast<TargetProgress>(9);
  bar->SetValue(0.25F);
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Not code for targetProgress: 9"));
  EXPECT_EQ(Find<Image>("Second")->fillAmount, 0.25F);
}

}  // namespace
}  // namespace rq::Norvo::UI::ProgressSystem

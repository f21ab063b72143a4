/*
 * Drives the interface with simulated touches and checks what is hit, which events and clicks
 * follow, and what is drawn. The fixture loads a canvas from a YAML text and counts the clicks of
 * the buttons in it. Touches come either through the raw Input queue or through the player helper,
 * which also finds objects by name. Several tests compare the object under a point with the pixels
 * captured there, because drawing and hit testing have to agree. Positions are in pixels from the
 * bottom left of a 720 by 1280 screen, so (360, 640) is the middle.
 */
#include "engine/animation/animator.h"
#include "engine/gui/button.h"
#include "engine/gui/canvas_group.h"
#include "engine/gui/image.h"
#include "engine/gui/pointer_query.h"
#include "engine/gui/scroll_view.h"
#include "engine/gui/slider.h"
#include "engine/gui/toggle.h"
#include "engine/input/input.h"
#include "engine/render/offscreen.h"
#include "support/engine_test.h"

namespace rq {
namespace {

using testing::ElementsAre;

// Writes down every pointer event as a word, so that a test can compare the whole order in one
// string.
class Recorder final : public Component, public PressHandler, public DragHandler, public HoverHandler {
 public:
  void OnPointerEnter(const PointerEvent&) override { heard += "enter "; }
  void OnPointerExit(const PointerEvent&) override { heard += "exit "; }
  void OnPointerDown(const PointerEvent&) override { heard += "down "; }
  void OnPointerUp(const PointerEvent&) override { heard += "up "; }
  void OnPointerClick(const PointerEvent&) override { heard += "click "; }
  void OnBeginDrag(const PointerEvent&) override { heard += "begin "; }
  void OnDrag(const PointerEvent&) override { heard += "drag "; }
  void OnEndDrag(const PointerEvent&) override { heard += "end "; }

  std::string heard;
};

class PointerTest : public EngineTest {
 protected:
  void SetUp() override {
    UseDesignSize();
    Launch([] { Types::Register<Recorder>("Recorder"); });
  }

  /// Loads a canvas, and counts the clicks of its buttons.
  void LoadButtons(std::string_view children) {
    LoadCanvas(children);
    // Finds only the buttons that exist now; one that is created later is not counted.
    for (const Ref<Button> button : Scenes::FindAll<Button>()) button->onClick.Add([this] { ++clicks; });
  }

  /// A viewport from y 440 to 840, over content that is 2000 high and has a button at its top.
  Ref<ScrollView> LoadList() {
    LoadButtons(R"({name: List, RectTransform: {size: 400}, ScrollView: {}, children: [
      {name: Content, RectTransform: {anchor: stretch_top, height: 2000}, children: [
        {name: Item, RectTransform: {anchor: top, size: 100}, Button: {}}]}]})");
    return Find<ScrollView>("List");
  }
  // Grows as the content moves up; 0 is the top of the list and 2000 - 400 = 1600 its end.
  static float Scrolled() { return Find<RectTransform>("Content")->AnchoredPosition().y; }

  static std::string NameAt(Vec2 pixel) { return UiObjectAt(pixel) ? UiObjectAt(pixel)->name : "nothing"; }

  int clicks = 0;
};

TEST_F(PointerTest, TapsWithinOneFrameAreEachSeenWhereTheyHappened) {
  LoadButtons("{name: Play, RectTransform: {size: 100}, Button: {}}");
  // Both taps are queued before a single frame runs. Presses and releases are then handed out one
  // per frame, so that neither tap is lost, and each keeps its own position even though the
  // pointer has already moved to (5, 5).
  for (int tap = 0; tap < 2; ++tap) {
    Input::QueuePress({360, 640});
    Input::QueueRelease({361, 640});
    Input::QueueMove({5, 5});
  }
  Input::QueueText("a");
  Input::QueueKey(Input::Key::Backspace);
  Step();
  EXPECT_TRUE(Input::PointerDown() && Input::PointerHeld() && !Input::PointerUp());
  EXPECT_EQ(Input::PointerPosition(), Vec2(360, 640));
  Step();
  EXPECT_TRUE(!Input::PointerDown() && !Input::PointerHeld() && Input::PointerUp());
  // Frames three and four bring the second tap, and the fifth brings the letter and the Backspace
  // that were queued behind it. Keystrokes last for one frame, so the next one has none.
  Step(3);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(Input::Keystrokes().size(), 2);
  Step();
  EXPECT_TRUE(Input::Keystrokes().empty());

  // A tap during the pause is dropped, not saved up for when the application resumes.
  Application::SetPaused(PauseReason::Covered, true);
  player->TapNow("Play");
  Application::SetPaused(PauseReason::Covered, false);
  Step(3);
  EXPECT_EQ(clicks, 2);
}

TEST_F(PointerTest, EventsRiseFromTheHitObjectInOrder) {
  LoadButtons("{name: Item, Recorder: {}, children: [{name: Icon, RectTransform: {size: 100}, Image: {}}]}");
  std::string& heard = Find<Recorder>("Item")->heard;
  // The icon has no handler of its own, so its parent gets the events.
  player->Press("Icon");
  // Three pixels are too few for a drag, so the release still counts as a click.
  player->Move({363, 640});
  player->Release();
  EXPECT_EQ(std::exchange(heard, ""), "enter down up click ");
  player->Press("Icon");
  // At 40 pixels the drag begins, still on the icon, which reaches from 310 to 410. The idle
  // frames add no further drag events. There is no second enter because the pointer never left,
  // and no click because a drag took place.
  player->Move({400, 640});
  Step(3);
  player->Move({600, 640});
  player->Release();
  EXPECT_EQ(heard, "down begin drag exit drag up end ");
}

TEST_F(PointerTest, AButtonClicksOnlyForAPressAndAReleaseOnIt) {
  LoadButtons(R"({name: Play, RectTransform: {size: 100}, Button: {hitPadding: 10}},
                {name: Cover, active: false, Image: {color: [0, 0, 0, 0]}})");
  const auto button = Find<Button>("Play");
  // A press that ends elsewhere and a release that began elsewhere are both no click.
  player->Drag("Play", {5, 5});
  player->Drag({5, 5}, "Play");
  button->SetInteractable(false);
  EXPECT_FALSE(IsPressable(button->Object(), {360, 640}));
  player->TapNow("Play");
  button->SetInteractable(true);
  player->Press("Play");
  // The cover is fully transparent but still catches the pointer, so the release no longer lands
  // on the button.
  Find("Cover")->SetActive(true);
  player->Release();
  EXPECT_FALSE(IsPressable(button->Object(), {360, 640}));
  EXPECT_EQ(clicks, 0);

  Find("Cover")->SetActive(false);
  EXPECT_TRUE(IsPressable(button->Object(), {360, 640}));
  // The handler destroys the button in the middle of its own click, which the event code has to
  // survive.
  button->onClick.Add([&] { button->Object().DestroyImmediate(); });
  // The button ends at 410, and the padding of 10 carries its hit area to 420. The second tap
  // finds nothing there any more, so the count stays at 1.
  player->TapNow({418, 640});
  player->TapNow({360, 640});
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(IsPointerOverUi());
}

TEST_F(PointerTest, TransitionsShowThePress) {
  LoadButtons(R"({name: Scale, RectTransform: {anchor: bottom_left, size: 200}, Button: {},
                 children: [{name: Face, Image: {color: [1, 0, 0]}}]},
                {name: Tint, RectTransform: {anchor: top, size: 100}, Image: {},
                 Button: {transition: ColorTint, colors: {pressed: [0, 0, 1]}}},
                {name: Swap, RectTransform: {anchor: left, size: 100}, Image: {},
                 Button: {transition: SpriteSwap, sprites: {pressed: sprites/ui/circle.svg}}},
                {name: Clip, RectTransform: {anchor: right, size: 100}, Button: {transition: Animation},
                 Animator: {clips: {Up: {length: 1}, Down: {length: 1}}, layers: [{state: Up}],
                            transitions: [{trigger: Pressed, to: Down}]}})");
  const auto redAt = [](int x) { return Offscreen::Capture().At(x, 100).r; };
  player->Press({3, 100});
  Wait(0.2);
  // The face is 200 wide. While pressed it has drawn back from 3 and 197 but still covers 12 and
  // 188, so it shrinks about its middle.
  EXPECT_THAT((std::array{redAt(3), redAt(12), redAt(188), redAt(197)}), ElementsAre(0, 255, 255, 0));
  player->Release();
  Wait(0.2);
  EXPECT_EQ(redAt(3), 255);
  EXPECT_EQ(clicks, 1) << "It shrinks only in the picture, so a press at its very edge still counts";

  player->Press("Tint");
  EXPECT_EQ(Offscreen::Capture().At(360, 1250), (Pixel{0, 0, 255, 255}));
  player->Release();
  player->Press("Swap");
  EXPECT_TRUE(Find<Image>("Swap")->overrideSprite);
  // Leaving the button takes the pressed look away, although the pointer is still held down.
  player->Move({360, 640});
  EXPECT_FALSE(Find<Image>("Swap")->overrideSprite);
  player->Release();
  player->Press("Clip");
  EXPECT_EQ(Find<Animator>("Clip")->State(), "Down");
}

// The names in the loop run from the topmost to the lowest. Overlay canvases come before camera
// canvases whatever their sortingOrder, here -9 against 5, and the world canvas is last. Each
// object is switched off after its check to uncover the next.
TEST_F(PointerTest, WhatIsDrawnOnTopIsHitFirst) {
  LoadScene(R"(objects:
    - {name: Camera, tag: MainCamera, position: [4, 0, -10], Camera: {}}
    - name: Overlay
      Canvas: {sortingOrder: -9}
      children:
        - {name: Raised, Canvas: {overrideSorting: true, sortingOrder: 1}, Image: {color: [1, 0, 0]}}
        - {name: Later, Image: {color: [0, 1, 0]}}
        - {name: Earlier, Image: {color: [0, 0, 1]}}
    - {name: Viewed, Canvas: {mode: Camera, camera: Camera, sortingOrder: 5}, Image: {color: [1, 1, 0]}}
    - {name: World, RectTransform: {position: [4, 0], size: 2}, Canvas: {mode: World}, Image: {color: [0, 1, 1]}}
  )");
  Find("Later")->SetSiblingIndex(99);
  for (const char* name : {"Raised", "Later", "Earlier", "Viewed", "World"}) {
    EXPECT_EQ(NameAt({450, 640}), name);
    const Color color = Find<Image>(name)->color * 255;
    const Pixel drawn = Offscreen::Capture().At(450, 640);
    EXPECT_EQ(Vec3(drawn.r, drawn.g, drawn.b), Vec3(color.r, color.g, color.b)) << name;
    // World is only 2 units wide and ends between these two points; the others reach beyond both.
    // The std::string makes this compare text, where two plain pointers would compare addresses.
    EXPECT_EQ(NameAt({470, 640}), name == std::string("World") ? "nothing" : name);
    Find(name)->SetActive(false);
  }
}

TEST_F(PointerTest, GroupsAndClipsHideAndLetThePointerThrough) {
  LoadButtons(R"({name: Window, RectTransform: {size: 200}, RectClip: {}, CanvasGroup: {alpha: 0.5}, children: [
                  {name: Big, RectTransform: {size: 600}, Image: {}, CanvasGroup: {alpha: 0.4}},
                  {name: Ghost, Image: {color: [0, 0, 0, 0], raycastTarget: false}},
                  {name: Flat, scale: 0, Image: {}}]})");
  const Snapshot shot = Offscreen::Capture();
  // Nested alphas multiply: 0.5 * 0.4 * 255 = 51. The window ends at 460, so 455 is inside the
  // clip and 465 is outside, although Big itself reaches further.
  EXPECT_NEAR(shot.At(455, 640).r, 51, 1);
  EXPECT_EQ(shot.At(465, 640).r, 0);
  // Ghost and Flat lie above Big but let the pointer through, one because it is no raycast target
  // and the other because it has no extent.
  EXPECT_EQ(NameAt({455, 640}), "Big");
  EXPECT_EQ(NameAt({465, 640}), "nothing");
  // Switching the outer group off also covers Big, which has a group of its own.
  Find<CanvasGroup>("Window")->blocksRaycasts = false;
  EXPECT_EQ(NameAt({455, 640}), "nothing");
}

TEST_F(PointerTest, ImagesFitAndFillTheirRectangle) {
  // The left fifth is red. Stretched to 200 pixels it ends at 40, so only the first probe, at 25,
  // sees it. Cover makes the picture 400 wide and cuts off 100 on each side, which removes the
  // red. A border scale of 5 widens the red to 16 * 5 = 80, reaching the probe at 75. The uv from
  // 0.5 to 1.5 wraps round, so red comes back at the third probe.
  constexpr auto kPicture = R"(<svg xmlns="http://www.w3.org/2000/svg" width="80" height="40" {}>
    <rect width="80" height="40" fill="#00f"/><rect width="16" height="40" fill="#f00"/></svg>)";
  WriteAsset("flag.svg", fmt::format(kPicture, ""));
  WriteAsset("frame.svg", fmt::format(kPicture, R"(data-border="20 4 4 4")"));
  // A 200 px square, probed in four rows of four from the top: red, blue, white or nothing.
  const std::pair<const char*, const char*> cases[] = {
      {"Image: {sprite: flag.svg}", "rbbb rbbb rbbb rbbb"},
      {"Image: {sprite: flag.svg, fit: Contain}", ".... rbbb rbbb ...."},
      {"Image: {sprite: flag.svg, fit: Cover}", "bbbb bbbb bbbb bbbb"},
      {"Image: {sprite: frame.svg}", "bbbb bbbb bbbb bbbb"},
      {"Image: {sprite: frame.svg, borderScale: 5}", "rrbb rrbb rrbb rrbb"},
      {"Image: {sprite: flag.svg, fillAmount: 0.5}", "rb.. rb.. rb.. rb.."},
      {"RawImage: {texture: flag.svg, uv: [0.5, 0, 1.5, 1]}", "bbrb bbrb bbrb bbrb"},
  };
  for (const auto& [component, expected] : cases) {
    LoadButtons(fmt::format("{{name: Box, RectTransform: {{anchor: bottom_left, size: 200}}, {}}}", component));
    const Snapshot shot = Offscreen::Capture();
    std::string seen;
    for (int y = 175; y > 0; y -= 50) {
      // The index is 2 for red plus 1 for blue, so white gives 3 and an empty spot 0.
      for (int x = 25; x < 200; x += 50) seen += ".brw"[(shot.At(x, y).r > 127) * 2 + (shot.At(x, y).b > 127)];
      if (y > 25) seen += ' ';
    }
    EXPECT_EQ(seen, expected) << component;
  }
}

TEST_F(PointerTest, TogglesAndSlidersReportEachChangeOnce) {
  LoadButtons(
      R"({name: Toggle, RectTransform: {anchor: top, size: 100}, Toggle: {checkmark: Mark}, children: [{name: Mark}]},
                {name: Slider, RectTransform: {size: [400, 40]}, Slider: {maxValue: 8, value: 4, fill: Fill, handle: Knob},
                 children: [{name: Fill, Image: {}}, {name: Knob, RectTransform: {size: 60}, Image: {}}]})");
  std::vector<float> values;
  Find<Toggle>("Toggle")->onValueChanged.Add([&](bool on) { values.push_back(on); });
  player->TapNow("Toggle");
  // It is on already, so this must not report a change.
  Find<Toggle>("Toggle")->SetOn(true);
  EXPECT_TRUE(Find("Mark")->IsActive());
  player->TapNow("Toggle");
  EXPECT_THAT(std::exchange(values, {}), ElementsAre(1, 0));

  const auto slider = Find<Slider>("Slider");
  slider->onValueChanged.Add([&](float value) { values.push_back(value); });
  // The track runs from 160 to 560, 50 pixels to a unit, with the knob at 360. The grip is 20 off
  // its middle and stays so: 430 - 20 = 410 gives 5. Beyond the end the value stops at 8, and the
  // move to 710 reports nothing new.
  player->Press({380, 640});  // Off the knob's middle, which must not make it jump.
  player->Move({430, 640});
  player->Move({700, 100});
  player->Move({710, 100});
  player->Release();
  // A press away from the knob does make it jump: (260 - 160) / 50 = 2.
  player->TapNow({260, 640});
  EXPECT_EQ(ScreenPointOf(*Find("Knob")), Vec2(260, 640));
  // Lowering the maximum pulls the value from 2 down to 1 and reports it. The disabled slider then
  // ignores the drag.
  slider->SetMaxValue(1);
  slider->SetInteractable(false);
  player->Drag({200, 640}, {300, 640});
  EXPECT_THAT(values, ElementsAre(5, 8, 2, 1));
  EXPECT_EQ(Find<Image>("Fill")->fillAmount, 1);
}

TEST_F(PointerTest, AScrollViewTakesOverADragAndCoastsAfterAFling) {
  const auto list = LoadList();
  player->TapNow("Item");
  // The press starts on the button, but the list takes the drag over, so no second click follows.
  // Resting for a second before the release leaves no speed to coast with.
  player->Press("Item");
  player->Glide({300, 870}, 0.2);
  Wait(1);
  player->Release();
  Wait(0.5);
  EXPECT_EQ(clicks, 1);
  // The pointer also went 60 to the left, which a vertical list ignores. Position 1 is the top, so
  // 80 of 1600 gives 0.95.
  EXPECT_EQ(Find<RectTransform>("Content")->AnchoredPosition(), Vec2(0, 80));
  EXPECT_FLOAT_EQ(list->NormalizedPosition(Axis::Vertical), 0.95F);
  // The item has moved up to 820 to 920, but the viewport ends at 840 and cuts off the hit area
  // with the picture.
  EXPECT_EQ(NameAt({360, 860}), "nothing");

  player->Press({360, 500});
  player->Glide({360, 800}, 0.3);
  player->Release();
  // 300 pixels in 0.3 s make 1000 per second. The drag itself ends at 80 + 300 = 380, and the
  // slowing coast adds about 316 in half a second.
  EXPECT_NEAR(list->velocity.y, 1000, 50);
  Wait(0.5);
  EXPECT_NEAR(Scrolled(), 380 + 316, 20);
  // A touch stops the coasting at once, so no more changes are reported.
  player->TapNow("List");
  int changes = 0;
  list->onValueChanged.Add([&] { ++changes; });
  Wait(0.5);
  EXPECT_EQ(changes, 0);

  player->Press({360, 500});
  player->Move({360, 550});
  list->SetEnabled(false);
  list->SetEnabled(true);
  player->Glide({360, 800}, 0.1);
  EXPECT_EQ(changes, 1) << "Switching it off ends the drag";
}

TEST_F(PointerTest, AScrollViewEndsUpInsideItsContent) {
  LoadList();
  player->Press({360, 800});
  player->Glide({360, 500}, 0.2);
  // Pulled 300 past the top, the content follows only part of the way, then springs back after the
  // release.
  EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-50), testing::Gt(-200)));
  player->Release();
  Wait(1.5);
  EXPECT_NEAR(Scrolled(), 0, 0.01);
  // This fling is fast enough to overshoot, yet it settles exactly at the end of the content.
  player->Drag({360, 450}, {360, 1250}, 0.05);
  Wait(2);
  EXPECT_NEAR(Scrolled(), 1600, 0.01);
  // Content shorter than the viewport has nowhere to scroll, so the list returns to its top.
  Find<RectTransform>("Content")->SetSize(Axis::Vertical, 100);
  Wait(1.5);
  EXPECT_NEAR(Scrolled(), 0, 0.01);
}

}  // namespace
}  // namespace rq

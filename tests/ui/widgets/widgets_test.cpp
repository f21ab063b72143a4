/*
 * Runs the small UI widgets, such as gray switches, star rows, a toggle, a meter and a draggable
 * item, in canvases described as text. Load() builds the canvas and runs one frame, so the widgets
 * have started before a test touches them. The tests then call the widget or act as the player,
 * let frames pass and read the state of the objects. Several tests compare the whole list of
 * logged errors, so an unexpected error fails them too.
 */
#include <string>
#include <vector>

#include "base/errors.h"
#include "engine/gui/button.h"
#include "engine/gui/image.h"
#include "engine/gui/scroll_view.h"
#include "engine/gui/text.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "support/ui_framework_test.h"
#include "ui/widgets/display_star.h"
#include "ui/widgets/draggable_ui.h"
#include "ui/widgets/gray_effect.h"
#include "ui/widgets/grey_effect.h"
#include "ui/widgets/hidden_while_blank.h"
#include "ui/widgets/multiple_clock_horizontal.h"
#include "ui/widgets/toggle_beautiful.h"
#include "ui/windows/window.h"

namespace rq {
namespace {

using namespace Norvo::UI;
using testing::ElementsAre;

class WidgetTest : public UiFrameworkTest {
 protected:
  void Load(std::string_view widgets) {
    LoadCanvas(widgets);
    Step();
  }

  static float XOf(std::string_view path) { return Find(path)->transform.LocalPosition().x; }
};

TEST_F(WidgetTest, GraySwitchRestoresWhatItSawFirst) {
  Load(R"(
    {name: Play, Image: {material: materials/additive.yaml}, Button: {}}, {name: Label, Text: {color: white}},
    {name: Late, Text: {color: white}},
    {name: Switch, GrayEffectUIReplaceMaterialWithShader:
      {m_button: Play, m_listGraphic: [Play], m_listText: [Label], m_textColorWhenGray: [1, 0, 0]}})");
  const auto gray = Find<GrayEffectUI>("Switch");
  const auto image = Find<Image>("Play");
  const auto normal = image->material;
  gray->SetGray(true);
  // The second call must not take the gray look for the normal one, or the original material and
  // the white text could not be restored below.
  gray->SetGray(true);
  EXPECT_EQ(image->material->GrayAmount(), 1);
  EXPECT_EQ(Find<Text>("Label")->color, Color::Red());
  EXPECT_FALSE(Find<Button>("Play")->IsInteractable());
  gray->SetButtonInteractableWhenGray(true);
  EXPECT_TRUE(Find<Button>("Play")->IsInteractable());

  // Joins while the switch is gray, so its white was not recorded. Going back to normal therefore
  // gives it black, unlike Label.
  gray->m_listText.push_back(Find<Text>("Late"));
  gray->SetGray(false);
  // The setting concerns the gray state alone; now that the switch is normal the button stays
  // usable.
  gray->SetButtonInteractableWhenGray(false);
  EXPECT_EQ(image->material, normal);
  EXPECT_EQ(Find<Text>("Label")->color, Color::White());
  EXPECT_EQ(Find<Text>("Late")->color, Color::Black());
  EXPECT_TRUE(Find<Button>("Play")->IsInteractable());
}

TEST_F(WidgetTest, ACounterStaysHiddenWhileItsLabelIsBlankAndPopsInWhenItIsNot) {
  // The label holds a space and an empty colour tag. Neither shows anything, so it counts as
  // blank.
  Load(R"(
    {name: Pill, Image: {}, HiddenWhileBlank: {label: Label}, children: [
      {name: Icon, Image: {}}, {name: Badge, active: false, Image: {}}, {name: Label, Text: {text: " <color=red></color>"}}]})");
  const auto pill = Find<Image>("Pill");
  // The two are hidden in different ways: the pill, which carries the widget, has its image
  // disabled, while its children are deactivated.
  EXPECT_FALSE(pill->IsEnabled());
  EXPECT_FALSE(Find("Icon")->IsActive());

  Find<Text>("Label")->SetText("波1/5");
  Step();
  EXPECT_TRUE(pill->IsEnabled());
  EXPECT_TRUE(Find("Icon")->IsActive());
  EXPECT_FALSE(Find("Badge")->IsActive()) << "What was hidden before stays hidden";
  EXPECT_LT(Find("Pill")->transform.LocalScale().x, 1) << "It pops in";
  Wait(0.5);
  EXPECT_FLOAT_EQ(Find("Pill")->transform.LocalScale().x, 1);

  Find<Text>("Label")->SetText("");
  Step();
  EXPECT_FALSE(pill->IsEnabled());
  EXPECT_FALSE(Find("Icon")->IsActive());
}

TEST_F(WidgetTest, GreySwitchesKeepOneMaterialAndTurnItsFloat) {
  Load(R"(
    {name: Play, Image: {}, Button: {}, GreyEffect: {m_updateOnStart: true, m_button: ., m_listImage: [.]}},
    {name: Rock, SpriteRenderer: {}, GreyEffectSpriteRenderer: {m_listSpriteRenderer: [.]}})");
  const auto material = Find<Image>("Play")->material;
  // m_updateOnStart applies the gray look at the start while IsGrey() still gives false, so the
  // flag does not tell what is on the screen.
  EXPECT_EQ(material->GrayAmount(), 1);
  EXPECT_FALSE(Find<Button>("Play")->IsInteractable());
  EXPECT_FALSE(Find<GreyEffect>("Play")->IsGrey());

  Find<GreyEffect>("Play")->SetIsGrey(false);
  Find<GreyEffectSpriteRenderer>("Rock")->SetIsGrey(true);
  // The material object stays the same and its gray amount changes, in contrast to the switch
  // above, which puts another material in place.
  EXPECT_EQ(Find<Image>("Play")->material, material);
  EXPECT_EQ(material->GrayAmount(), 0);
  EXPECT_TRUE(Find<Button>("Play")->IsInteractable());
  EXPECT_EQ(Find<SpriteRenderer>("Rock")->material->GrayAmount(), 1);
}

TEST_F(WidgetTest, StarRowsReplaceStarsLevelByLevel) {
  Load(R"(
    {name: "0", Image: {}}, {name: "1", Image: {}}, {name: "2", Image: {}},
    {name: Made, DisplayStar: {m_numberStarPerLevel: 3, emptyStarTemplate: "0", starTemplates: ["1", "2"]}},
    {name: Fixed, children: [{name: A, Image: {}}, {name: B, Image: {}}, {name: C, Image: {}}],
     DisplayStarUseChild: {m_listStarImage: [A, B, C],
       m_spriteLevels: [sprites/ui/badge.svg, sprites/ui/card.svg, sprites/ui/glow.svg]}})");
  // Shows the row as text, one digit a star. A replaced star remains among the children until the
  // frame ends, so inactive children are left out.
  const auto made = [](int count) {
    Find<DisplayStar>("Made")->SetStar(count);
    std::string row;
    for (const auto& star : Find("Made")->Children()) row += star->IsActive() ? star->name.substr(0, 1) : "";
    return row;
  };
  const auto fixed = [](int count) {
    Find<DisplayStarUseChild>("Fixed")->SetStar(count);
    std::string row;
    for (const auto star : Find("Fixed")->GetComponentsInChildren<Image>()) {
      // The position of the sprite's first letter in "bcg" is the level: badge is 0, card is 1 and
      // glow is 2.
      row += std::to_string(std::string_view("bcg").find(star->GetSprite()->Name()[0]));
    }
    return row;
  };
  // With three stars to a level, a count beyond 3 begins to replace stars from the left: 4 is one
  // full level and one star more, which gives "211", and 6 is "222".
  for (const auto& [count, row] : {std::pair(0, "000"), {2, "110"}, {3, "111"}, {4, "211"}, {6, "222"}}) {
    EXPECT_EQ(made(count), row);
    EXPECT_EQ(fixed(count), row);
  }
  // Outside the range the two rows differ. The made one treats -2 as 0 and answers 7 with an error
  // in the log and a full row; the fixed one throws at 7.
  EXPECT_EQ(made(-2), "000");
  EXPECT_EQ(made(7), "222");
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Không có star prefab cho mức: 2"));
  EXPECT_THROW(fixed(7), OutOfRangeError);
  Step();
  // After a frame the replaced stars are gone and the row has its three children again.
  EXPECT_EQ(Find("Made")->ChildCount(), 3);
}

TEST_F(WidgetTest, SwitchTurnsBackFromWhereASecondTapCatchesIt) {
  Load("{template: templates/ui/switch.yaml}");
  const auto toggle = Find<UI::ToggleBeautiful>("Switch");
  std::vector<bool> heard;
  toggle->onValueChanged.Add([&](bool on) { heard.push_back(on); });
  player->TapNow(toggle);
  // The second tap comes while the handle is still on its way. It turns back from there rather
  // than jumping, so it is right of the left end and needs little time to return.
  player->TapNow(toggle);
  EXPECT_GT(XOf("Handle"), XOf("Left End"));
  Wait(0.1);
  EXPECT_EQ(XOf("Handle"), XOf("Left End"));

  // The switch is off already, yet setting it off is reported again, as the third entry of heard
  // shows. The immediate call then ends the movement that this one began.
  toggle->SetStatus(false);
  toggle->SetStatusImmediate(true);
  Wait(1);
  EXPECT_EQ(XOf("Handle"), XOf("Right End"));
  EXPECT_EQ(Find<Image>("Track On")->color.a, 1);
  EXPECT_EQ(Find<Image>("Knob Off")->color.a, 0);
  EXPECT_THAT(heard, ElementsAre(true, false, false, true));
}

TEST_F(WidgetTest, MeterSweepsOverEveryBlockAndNeverOffThem) {
  Load("{template: templates/ui/multiplier_meter.yaml}");
  const auto meter = Find<UI::MultipleClockHorizontal>("Multiplier Meter");
  EXPECT_EQ(Find<Text>("Far Left/Value")->GetText(), "x1.5");
  EXPECT_EQ(Find<Text>("Middle/Value")->GetText(), "x3");
  Wait(0.5);
  // Starts with the block under the arrow and then notes changes only, so a block is listed once
  // however many frames the arrow spends on it, also where it turns round at an end.
  std::vector<float> passed{meter->GetMulti()};
  meter->RunClock();
  for (int frame = 0; frame < 114; ++frame) {
    Step();
    if (meter->GetMulti() != passed.back()) passed.push_back(meter->GetMulti());
  }
  EXPECT_THAT(passed, ElementsAre(3, 2, 1.5, 2, 3, 2, 1.5, 2, 3));
  meter->StopClock();
  const float stoppedAt = XOf("Arrow");
  Wait(0.3);
  EXPECT_EQ(XOf("Arrow"), stoppedAt);

  // -48 is the border between the blocks of 2 and 3.
  Find("Arrow")->transform.SetLocalPosition(Vec2(-48, 0));
  EXPECT_EQ(meter->GetMulti(), 2) << "a border belongs to the earlier block";
  Find("Arrow")->transform.SetLocalPosition(Vec2(999, 0));
  // Off every block the multiplier is 1 and an error is logged. As that is the one error in the
  // log, the sweep before did not leave the blocks.
  EXPECT_EQ(meter->GetMulti(), 1);
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Ko tìm thấy block nào arrow đang chỉ vào"));
}

TEST_F(WidgetTest, PressShrinksAndClicksEvenWhileTimeStands) {
  Load("{name: Key, Image: {}, ButtonClickEffect_Scale: {clickSfx: sounds/ui/click.yaml}}");
  // Stops scaled time, so the shrinking and growing have to run on unscaled time.
  Time::SetScale(0);
  player->Press("Key");
  // This object stands for the click sound and exists as soon as the press begins.
  EXPECT_TRUE(Scenes::FindObject("[ASC] click"));
  Wait(0.15);
  EXPECT_EQ(Find("Key")->transform.LocalScale(), Vec3(0.95F));
  player->Release();
  Wait(0.15);
  EXPECT_EQ(Find("Key")->transform.LocalScale(), Vec3(1));
}

TEST_F(WidgetTest, DraggedElementFollowsTheFingerAndReturnsOnce) {
  Load("{name: Item, RectTransform: {position: [-200, 0], size: 100}, Image: {}, DraggableUI: {}}");
  const auto item = Find<UI::DraggableUI>("Item");
  std::vector<float> droppedAt;
  item->onEndDrag.Add([&] { droppedAt.push_back(XOf("Item")); });
  for (const bool hide : {false, true}) {
    player->Press(item);
    // 420 is 150 pixels right of the middle of a screen 540 wide. The canvas is 720 units wide, so
    // that makes 150 * 720 / 540 = 200 units.
    player->Glide({420, 800}, 0.1);
    EXPECT_TRUE(item->IsDragging());
    EXPECT_NEAR(XOf("Item"), 200, 0.01);
    // In the second round the item is deactivated in mid-drag. That ends the drag, and the release
    // after it must not raise onEndDrag again.
    item->Object().SetActive(!hide);
    player->Release();
    EXPECT_FALSE(item->IsDragging());
  }
  // Both entries are the starting place, so the item is already back when onEndDrag is raised.
  EXPECT_THAT(droppedAt, ElementsAre(-200, -200));
}

TEST_F(WidgetTest, LimitsBoundOnlyTheChosenAxis) {
  Load(R"(
    {name: Narrow, RectTransform: {size: [320, 20]}, LayoutElementMinSize: {useMinWidth: true}},
    {name: Tall, RectTransform: {size: [900, 900]}, LayoutElementMaxSize: {useMaxHeight: true}})");
  // The width of 320 is raised to the minimum of 500, while the height of 20 is left alone since
  // only useMinWidth is set. A width above the minimum, like 650 below, stands.
  EXPECT_EQ(Find<RectTransform>("Narrow")->Size(), Vec2(500, 20));
  EXPECT_EQ(Find<RectTransform>("Tall")->Size(), Vec2(900, 100));
  Find<RectTransform>("Narrow")->SetSize({650, 20});
  EXPECT_EQ(Find<RectTransform>("Narrow")->Width(), 650);
}

TEST_F(WidgetTest, ParallaxPictureIsEnlargedAndSlidesByItsExcess) {
  Load(R"(
    {name: View, RectTransform: {size: [400, 200]}, ScrollView: {horizontal: true, vertical: false},
     ParallaxWithScrollView: {m_scrollRect: ., m_objectParallax: Picture},
     children: [{name: Content, RectTransform: {anchor: left, size: [2000, 200]}},
                {name: Picture, RectTransform: {anchor: top_left, size: [300, 100]}}]})");
  const auto picture = Find<RectTransform>("Picture");
  // The picture has to cover the view in both directions: 400 / 300 would do for the width, but
  // the height needs 200 / 100 = 2, so it becomes 600 by 200.
  EXPECT_EQ(picture->Size(), Vec2(600, 200));
  Find<ScrollView>("View")->SetNormalizedPosition(Axis::Horizontal, 0.75F);
  Step();
  // It is 200 wider than the view and slides by 0.75 of that, 150 to the left.
  EXPECT_NEAR(picture->AnchoredPosition().x, -150, 0.01);
}

// Escape closes the popup on top through its own close button, then takes the screen's back button, which the popup's
// backdrop covered until then; where no way back is left it does nothing.
TEST_F(WidgetTest, TheBackKeyTakesTheTopmostWayBackThatATapWouldReach) {
  LoadScene(R"(
objects:
  - name: Screen
    Canvas: {}
    children:
      - {name: Back, RectTransform: {anchor: top_left, position: [60, -60], size: 88}, Image: {}, Button: {}, BackKey: {}}
  - name: Popup
    Canvas: {sortingOrder: 10}
    Window: {}
    children:
      - {name: Dim, RectTransform: {anchor: stretch}, Image: {}}
      - name: Close
        RectTransform: {position: [0, -300], size: [200, 100]}
        Image: {}
        Button: {onClick: [{target: Popup, call: Window.Close}]}
        BackKey: {}
)");
  const auto popup = Find<Norvo::WindowSystem::Window>("Popup");
  popup->OpenImmediate();
  int screenBacks = 0;
  Find<Button>("Back")->onClick.Add([&] { ++screenBacks; });
  // The key is queued and handled in a following frame, hence the steps.
  const auto escape = [&] {
    Input::QueueKey(Input::Key::Escape);
    Step(2);
  };

  escape();
  EXPECT_TRUE(popup->IsClosing() || popup->IsClosed());
  EXPECT_EQ(screenBacks, 0);
  // Lets the popup finish closing, so that its backdrop no longer covers the Back button.
  Wait(1);
  escape();
  EXPECT_EQ(screenBacks, 1);
  // A disabled button and then an inactive one both ignore the key, so the count stays at 1.
  Find<Button>("Back")->SetInteractable(false);
  escape();
  Find("Back")->SetActive(false);
  escape();
  EXPECT_EQ(screenBacks, 1);
}

}  // namespace
}  // namespace rq

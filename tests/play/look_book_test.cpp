// The shared pieces of the look on one stage, worked by the pointer on a wide, a usual and a tall screen.

#include "engine/gui/slider.h"
#include "engine/host/screen.h"
#include "support/play_test.h"
#include "ui/popups/button_mini_game_level.h"
#include "ui/popups/popup_overlay_all.h"
#include "ui/popups/popup_speak.h"
#include "ui/progress/progressor.h"
#include "ui/toasts/toast_multiple.h"
#include "ui/widgets/multiple_clock_horizontal.h"
#include "ui/widgets/toggle_beautiful.h"
#include "ui/windows/window.h"

namespace rq {
namespace {

using Norvo::ToastSystem::ToastMultiple;
using Norvo::WindowSystem::Window;

// One screen of the suite. The name ends the test's name and begins those of its pictures; the
// width is 720 for all three.
struct Shape {
  const char* name;
  int height;
};

class LookBookTest : public PlayTest, public testing::WithParamInterface<Shape> {
 protected:
  void SetUp() override {
    // The size and the first scene are settled before Launch, which then opens straight on the
    // stage.
    options.width = 720;
    options.height = GetParam().height;
    Configure("firstScene: Look Book");
    Launch();
    player->UntilScene("Look Book");
    Wait(0.5);
  }

  // Hides the base method to put the shape in front, as in "tall_popup", so that the three runs
  // keep their pictures apart. The qualified call avoids recursion.
  void Look(std::string_view what) { PlayTest::Look(fmt::format("{}_{}", GetParam().name, what)); }

  static void ExpectInsideTheScreen(std::string_view path) {
    // Tests the one point that PointOf gives, and a point on the screen's edge already counts as
    // outside.
    const Vec2 point = PlayDriver::PointOf(std::string(path));
    EXPECT_TRUE(point.x > 0 && point.x < Screen::Width() && point.y > 0 && point.y < Screen::Height()) << path;
  }
};

TEST_P(LookBookTest, EveryPieceAnswersThePointer) {
  for (const char* piece : {"Level Two", "Meter", "Bar", "Slider", "Switch", "Button Open", "Button Claim",
                            "Coin Counter", "Button Back"}) {
    ExpectInsideTheScreen(piece);
  }

  const auto level = Find<UI::ButtonMiniGameLevel>("Level Two");
  int levelClicks = 0;
  // The handler refers to a local counter, so it must not be called after this test's body ends.
  level->onClick.Add([&] { ++levelClicks; });
  level->SetLocked(true);
  EXPECT_TRUE(PlayDriver::IsVisible("Level Two/Lock"));
  player->Tap("Level Two");
  EXPECT_EQ(levelClicks, 1) << "A locked level still reports its click";

  const auto toggle = Find<UI::ToggleBeautiful>("Switch");
  // The state is compared with the one before the tap, so the test does not depend on how the
  // stage sets the switch.
  const bool wasOn = toggle->IsOn();
  player->Tap("Switch");
  Wait(0.3);
  EXPECT_NE(toggle->IsOn(), wasOn);

  const auto slider = Find<Slider>("Slider");
  // The track's point is its middle, hence a value near 0.5; the tolerance allows for the knob
  // stopping a little off.
  player->Drag("Slider/Travel/Knob", "Slider/Track", 0.2);
  EXPECT_NEAR(slider->Value(), 0.5, 0.1);

  player->Tap("Button Claim");
  Wait(0.6);
  EXPECT_FLOAT_EQ(Find<Norvo::UI::ProgressSystem::Progressor>("Bar")->AnimateProgress(), 1);

  const auto meter = Find<UI::MultipleClockHorizontal>("Meter");
  meter->RunClock();
  Wait(0.4);
  // The clock is stopped before it is read, so the multiplier cannot change under the check.
  meter->StopClock();
  EXPECT_GT(meter->GetMulti(), 1);

  Find<UI::PopupSpeak>("Bubble")->Speak("给我 Cheese", 0.4F);
  Wait(0.6);
  EXPECT_TRUE(PlayDriver::Shows("给我 Cheese"));
  Look("pieces");

  player->Tap("Button Open");
  Wait(0.5);
  const auto popup = Find<Window>("Popup");
  EXPECT_TRUE(popup->IsOpened());
  Look("popup");
  player->Tap("Popup/Content/Panel/Button Close");
  // The popup needs time to open and to close, and its state is checked after the wait.
  Wait(0.5);
  EXPECT_TRUE(popup->IsClosed());

  ToastMultiple::Show("Not enough coins");
  Wait(0.4);
  EXPECT_TRUE(PlayDriver::Shows("Not enough coins"));
  Look("toast");

  {
    // The overlay lasts as long as this value. Leaving the block releases it, and after another
    // wait the button must take presses again.
    const auto blocked = UI::PopupOverlayAll::Hold();
    Wait(0.5);
    EXPECT_FALSE(PlayDriver::CanTap("Button Open")) << "The overlay catches every press";
  }
  Wait(0.5);
  EXPECT_TRUE(PlayDriver::CanTap("Button Open"));
}

INSTANTIATE_TEST_SUITE_P(Shapes, LookBookTest,
                         testing::Values(Shape{"wide", 960}, Shape{"usual", 1280}, Shape{"tall", 1680}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rq

/*
 * Checks how cameras, canvases and layers fit the screen: the world area a camera shows, points
 * against its edges, the safe area, the shared GUI camera and movement by tilt. The tests describe
 * their scene as text, run some frames and compare positions through IsAt, which allows a small
 * error.
 */
#include "engine/host/screen.h"

#include "engine/gui/canvas.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"
#include "ui/screen/gui_camera.h"
#include "ui/screen/install.h"
#include "ui/screen/screen_in_world.h"

namespace rq {
namespace {

using Norvo::UI::GUICamera;

// Turns the argument into a Vec2 first, so a 3D position is compared without its z.
MATCHER_P2(IsAt, x, y, "") { return glm::distance(Vec2(arg), Vec2(x, y)) < 2e-3F; }

class ScreenTest : public EngineTest {
 protected:
  void SetUp() override { Launch(InstallScreen); }

  // The result belongs to the scene just loaded, so a later call makes an earlier reference
  // useless.
  ScreenInWorld& LoadCamera(float size) {
    LoadScene(fmt::format(R"(
objects:
  - {{name: Camera, position: [1, 2], Camera: {{orthographicSize: {}}}, ScreenInWorld: {{}}}}
  - {{name: Second, Camera: {{}}, ScreenInWorld: {{}}}}
  - {{name: Sky, SpriteRenderer: {{sprite: sprites/items/coin.svg}}, FitHeightInScreen: {{spriteRenderer: .}}}}
  - {{name: Inside, position: [4.9, 0], CircleCollider2D: {{}}}}
  - {{name: Outside, position: [7, 0], CircleCollider2D: {{}}}}
)",
                          size));
    Step();
    return *ScreenInWorld::Instance();
  }
};

TEST_F(ScreenTest, CameraIsWidenedOnlyWhenTooNarrow) {
  // The screen is 9 to 16. Size 8 shows 9 by 16 units and is left alone; size 5 would show a width
  // of 5.625 and is enlarged until the width is 7.2 and the height 12.8.
  EXPECT_THAT(LoadCamera(8).BoxSizeInWorld(), IsAt(9, 16));
  ScreenInWorld& screen = LoadCamera(5);
  EXPECT_THAT(screen.BoxSizeInWorld(), IsAt(7.2, 12.8));
  // A second ScreenInWorld does not replace the first; its whole object is removed.
  EXPECT_FALSE(Scenes::FindObject("Second"));
  EXPECT_THAT(Find("Sky")->transform.LocalScale(), IsAt(10, 10));

  // The box must fit completely. A width of 8 needs a height of 8 * 16 / 9 = 14.222, half of which
  // is 7.111. For 1 by 6 the height decides, which gives 3.
  screen.SetBoxSizeInWorldEnvelopeScreen({8, 6});
  EXPECT_NEAR(screen.CameraSizeY(), 7.111, 1e-3);
  screen.SetBoxSizeInWorldEnvelopeScreen({1, 6});
  EXPECT_EQ(screen.CameraSizeY(), 3);
}

TEST_F(ScreenTest, PointsAreTestedAndClampedAgainstTheEdges) {
  const ScreenInWorld& screen = LoadCamera(5);
  // Around the centre (1, 2) the screen reaches from -2.6 to 4.6 in x and from -4.4 to 8.4 in y.
  EXPECT_THAT(screen.TopLeft(), IsAt(-2.6, 8.4));
  EXPECT_TRUE(screen.IsInScreen({4, 0}, Vec2(0.5F, 4)));
  // A single number is a radius, 4 + 1 being past 4.6. A Vec2 is a full size, of which half
  // counts: the clamp below stops at 4.6 - 2 / 2 = 3.6.
  EXPECT_FALSE(screen.IsInScreen({4, 0}, 1.0F));
  EXPECT_THAT(screen.ClampPosInScreen({9, -9}, Vec2(2, 4)), IsAt(3.6, -2.4));
  EXPECT_THAT(screen.ClampPosInScreen({9, 0}, 2.0F), IsAt(2.6, 0));
  // Each coordinate inside the screen goes to its nearer edge, and from the exact middle to the
  // right and the top. One that is outside already, like -20, stays.
  EXPECT_THAT(screen.ClampPosOutScreen({1, 2}), IsAt(4.6, 8.4));
  EXPECT_THAT(screen.ClampPosOutScreen({0.5F, -20}), IsAt(-2.6, -20));
  // The farthest corner is the top right, 6 across and 8 up.
  EXPECT_NEAR(screen.GetMaxDistanceTo4Corner({-1.4F, 0.4F}), 10, 1e-3);
  // The centre of Inside is past the edge at 4.6, but its circle still reaches in.
  EXPECT_EQ(screen.OverlapInScreenAll(LayerMask::All()).size(), 1);
}

TEST_F(ScreenTest, SafeAreaMovesTheChosenSidesIn) {
  LoadScene(R"(
objects:
  - name: Canvas
    Canvas: {}
    children:
      - {name: Whole, RectTransform: {anchor: stretch}, SafeArea: {}}
      - {name: Wide, RectTransform: {anchor: stretch}, SafeArea: {ConformX: false}}
      - name: Strip
        RectTransform: {anchorMin: [0, 0.7], anchorMax: [1, 1]}
        SafeArea: {offsetAnchorConfig: {use: true, top: true}}
  - {name: Bare, SafeArea: {}}
)");
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("Cannot apply safe area - no RectTransform found on Bare"));
  // The first area gives the anchors 54 / 540 = 0.1, 48 / 960 = 0.05 and 864 / 960 = 0.9. The
  // second starts at negative coordinates and is ignored, so the same anchors are expected again.
  for (const Rect area : {Rect{{54, 48}, {540, 864}}, Rect{{-1, -1}, {9, 9}}}) {
    Screen::SetSafeArea(area);
    Step();
    EXPECT_THAT(Find<RectTransform>("Whole")->AnchorMin(), IsAt(0.1, 0.05));
    EXPECT_THAT(Find<RectTransform>("Whole")->AnchorMax(), IsAt(1, 0.9));
    EXPECT_THAT(Find<RectTransform>("Wide")->AnchorMin(), IsAt(0, 0.05));
    // With just the top chosen, the lower anchor keeps its 0.7.
    EXPECT_THAT(Find<RectTransform>("Strip")->AnchorMin(), IsAt(0, 0.7));
    EXPECT_THAT(Find<RectTransform>("Strip")->AnchorMax(), IsAt(1, 0.9));
  }
  EXPECT_FALSE(Scenes::FindObject("Bare"));
}

TEST_F(ScreenTest, CanvasGetsTheFirstGuiCameraOfTheRun) {
  const std::string canvas = "{name: Canvas, Canvas: {mode: Camera}, SetGUICameraForCanvas: {}}";
  LoadScene("objects: [" + canvas + "]");
  Step(3);
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("Cannot set GUICamera for canvas because GUICamera not exist!"));

  // First outlives the loading of the next scene. Second then finds it in place and is removed,
  // and the new canvas gets First.
  for (const std::string name : {"First", "Second"}) {
    LoadScene("objects: [" + canvas + ", {name: " + name + ", Camera: {}, GUICamera: {}}]");
    Step(2);
    EXPECT_EQ(Find<Canvas>("Canvas")->WorldCamera(), Find<Camera>("First"));
  }
  EXPECT_EQ(log.Count("Chỉ có một GUICamera được tồn tại ---> Xóa"), 1);
  EXPECT_FALSE(Scenes::FindObject("Second"));
}

TEST_F(ScreenTest, LayersSlideAgainstTheTiltByTheirDistance) {
  Screen::tilt = {0.3F, 0, 0};
  LoadScene(R"(
objects:
  - {name: Near}
  - {name: Far, position: [5, 5]}
  - name: Parallax
    ParallaxWithAcceleration:
      m_smoothTime: 0.02
      m_listTarget: [{distance: 100, objectMove: Near}, {distance: 400, objectMove: Far}]
)");
  Step();
  Screen::tilt = {0.4F, -0.9F, 0};
  Wait(1);
  // Near moves by (-25, 50) and Far by (-100, 200) from its start at (5, 5): four times the
  // distance gives four times the shift, opposite to the tilt.
  EXPECT_THAT(Find("Near")->transform.Position(), IsAt(-25, 50));
  EXPECT_THAT(Find("Far")->transform.Position(), IsAt(-95, 205));
}

}  // namespace
}  // namespace rq

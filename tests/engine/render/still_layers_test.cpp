// The picture that stands in for what stayed still: the frame looks the same with it as without it.

#include <functional>

#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"
#include "support/pixel_probes.h"

namespace rq {
namespace {

/// A white backdrop over the whole screen and, drawn above it, a sprite that moves, then a still one beside its path
/// and another still one over it, each half seen through.
class StillDrawing : public EngineTest {
 protected:
  void SetUp() override {
    options.width = 360;
    options.height = 640;
    WriteAsset("square.svg", R"(<svg width="40" height="40" data-pixels-per-unit="1"><rect width="40" height="40"
                                fill="#fff"/></svg>)");
    Launch();
    Stage();
  }

  void Stage() {
    LoadScene(R"(objects:
    - {name: Camera, tag: MainCamera, position: [180, 320, -10], Camera: {orthographicSize: 320, cullingMask: Default,
       background: [0, 0, 0.5]}}
    - {name: Backdrop, position: [180, 320], scale: [9, 16], SpriteRenderer: {sprite: square.svg, color: [1, 1, 1]}}
    - {name: Moving, position: [100, 100], scale: 2, SpriteRenderer: {sprite: square.svg, color: [1, 0, 0, 0.5],
       sortingOrder: 1}}
    - {name: Beside, position: [180, 480], scale: [9, 8], SpriteRenderer: {sprite: square.svg, color: [0, 1, 0, 0.5],
       sortingOrder: 2}}
    - {name: Over, position: [100, 100], scale: 3, SpriteRenderer: {sprite: square.svg, color: [0, 0, 1, 0.5],
       sortingOrder: 3}})");
  }

  /// Draws frames with the moving sprite a pixel further each time, until the picture stands in for the rest.
  static void MoveUntilKept() {
    for (int frame = 0; frame < 10 && Offscreen::Bind().StillPixels() == 0; ++frame) {
      Find("Moving")->transform.SetPosition(Vec2(101 + frame, 100));
      Offscreen::Capture();
    }
    ASSERT_GT(Offscreen::Bind().StillPixels(), 0);
  }
};

TEST_F(StillDrawing, TheFrameIsTheSameToThePixelWithThePictureAsWithout) {
  const Snapshot drawn = Offscreen::Capture();
  EXPECT_EQ(Offscreen::Bind().StillPixels(), 0);
  MoveUntilKept();
  // The backdrop and the sprite beside the moving one are kept; the one over it cannot be, and is drawn anew.
  EXPECT_NEAR(Offscreen::Bind().StillPixels(), 360 * 640 * 1.75, 360 * 640 * 0.01);

  Find("Moving")->transform.SetPosition(Vec2(100, 100));
  const Snapshot again = Offscreen::Capture();
  EXPECT_GT(Offscreen::Bind().StillPixels(), 0);
  EXPECT_TRUE(again.pixels == drawn.pixels);
  EXPECT_THAT(again.At(100, 100), IsRgb(128, 64, 191));
}

TEST_F(StillDrawing, AnyChangeToWhatIsKeptShowsAtOnce) {
  const struct {
    const char* change;
    std::function<void()> make;
    int x;
    int y;
    Pixel shown;
  } changes[] = {
      {"a tint", [] { Find<SpriteRenderer>("Backdrop")->color = Color::Red(); }, 300, 100, {255, 0, 0, 255}},
      {"a move", [] { Find("Beside")->transform.SetPosition(Vec2(180, 120)); }, 300, 600, {255, 255, 255, 255}},
      {"one gone", [] { Find("Beside")->SetActive(false); }, 300, 500, {255, 255, 255, 255}},
      {"the moving one onto a kept one",
       [] { Find("Moving")->transform.SetPosition(Vec2(300, 500)); },
       300,
       500,
       {128, 191, 64, 255}},
  };
  for (const auto& [change, make, x, y, shown] : changes) {
    SCOPED_TRACE(change);
    Stage();
    MoveUntilKept();
    make();
    EXPECT_THAT(Offscreen::Capture().At(x, y), IsRgb(shown.r, shown.g, shown.b));
  }
}

TEST_F(StillDrawing, ANewSizeDropsThePicture) {
  MoveUntilKept();
  Screen::SetSize(180, 320);
  const Snapshot small = Offscreen::Capture();
  EXPECT_EQ(Offscreen::Bind().StillPixels(), 0);
  EXPECT_EQ(small.width, 180);
  EXPECT_THAT(small.At(170, 310), IsRgb(128, 255, 128));
}

}  // namespace
}  // namespace rq

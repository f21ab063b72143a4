// What can be known of sprites, cameras and particles without drawing them.

#include <atomic>
#include <random>
#include <thread>

#include "base/errors.h"
#include "base/task.h"
#include "engine/assets/assets.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/raster_set.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"

namespace rq {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Compares x and y only, to within a thousandth; converting a Vec3 to Vec2 drops its z, so depth
// needs a check of its own.
MATCHER_P2(IsAt, x, y, "") { return glm::distance(Vec2(arg), Vec2(x, y)) < 1e-3F; }

class Scenery : public EngineTest {
 protected:
  // The asset has to exist before a scene names it. At 720 by 1280 it measures 7.2 by 12.8 world
  // units, which the camera and backdrop figures below rest on.
  void SetUp() override {
    WriteAsset("wall.svg", R"(<svg width="720" height="1280" data-pivot="100 300"><path d="M0 0h9v9z"/></svg>)");
    Launch();
  }

  /// Loads a scene of the wall up to its activation, the task pool rasterising for a quarter of the design's size.
  auto LoadStageInBackground() {
    // Both settings must be in place before the load starts, since the load is what rasterises the
    // wall: a quarter of 720 by 1280 gives the 180 by 320 bitmap that the callers expect.
    RasterSet::SetBackground(true);
    RasterSet::SetNaturalScale(0.25F);
    WriteAsset("scenes/stage.yaml", "objects: [{SpriteRenderer: {sprite: wall.svg}}]");
    auto load = Scenes::LoadAsync("Stage");
    // Holds the load at 0.9, so that the caller decides when the scene wakes by setting this to
    // true.
    load->allowActivation = false;
    EXPECT_TRUE(WaitUntil([&] { return load->Progress() >= 0.9F; }));
    return load;
  }
};

// The commented-out <svg> must be passed over, and the size comes from the viewBox. At 50 pixels a
// unit, 200 by 100 pixels become 4 by 2 units. The pivot is counted from the top left, so (50,
// 100) lies on the bottom edge, one unit from the left: x runs from -1 to 3 and y from 0 to 2.
TEST_F(Scenery, ASpriteKnowsItsMeasuresWithoutBeingRasterised) {
  const Sprite sprite(R"(<?xml version="1.0"?><!-- <svg width="1"> -->
    <svg viewBox='0 0 200,100' data-pivot = "50 100" data-border="1 2 3 4" data-pixels-per-unit="50"/>)",
                      "sign.svg");
  EXPECT_EQ(sprite.Size(), Vec2(200, 100));
  EXPECT_EQ(sprite.Bounds(), (Rect{{-1, 0}, {3, 2}}));
  EXPECT_EQ(sprite.Borders().bottom, 4);

  LoadScene("objects: [{Camera: , SpriteRenderer: {sprite: wall.svg}}]");
  Step(3);
  // Three frames with the sprite in a scene have run, yet no bitmap has been made, because nothing
  // was drawn.
  EXPECT_EQ(RasterSet::BytesKept(), 0U);
}

TEST(SpriteFile, ABadOneIsRefusedWithItsNameAndLine) {
  for (const auto& [svg, problem] : {
           std::pair("<html/>", "bad.svg:1: there is no <svg>"),
           {"\n<svg width='9'>", "bad.svg:2: the <svg> element needs"},
           {"<svg width='100%' height='9'>", "width must hold 1"},
           {"<svg width='9' height='9", "has no value"},
           {"<svg width='9' height='9'", "does not end"},
           {"<svg width='9' height='9' data-pivot='1'>", "data-pivot must hold 2"},
           {"<svg width='9' height='9' data-border='5 0 5 0'>", "does not fit"},
           {"<svg width='9' height='9' data-pixels-per-unit='0'>", "above 0"},
       }) {
    EXPECT_THAT([&] { Sprite(svg, "bad.svg"); }, ThrowsMessage<DataError>(HasSubstr(problem)));
  }
}

TEST(SpriteFile, APictureThatFillsItsBoxIsOpaqueAtAnySize) {
  // 53 by 22 is not the shape of 70 by 30, so the two axes scale differently (about 0.757 and
  // 0.733). Rounding at an edge would leave the last row or column partly covered, and the bitmap
  // would no longer be opaque.
  const SvgImage image(R"(<svg width="70" height="30" fill="#123"><rect width="70" height="30"/></svg>)", "box.svg");
  const Bitmap bitmap = image.Rasterize(53, 22);
  EXPECT_TRUE(bitmap.IsOpaque());
  // The last pixel is where a thin edge would show; the short colour #123 doubles each digit to
  // 11, 22, 33.
  EXPECT_EQ(bitmap.Pixels().back(), (Pixel{0x11, 0x22, 0x33, 255}));
}

TEST(BitmapPacking, PixelsComeBackAsTheyWereInAShareOfTheMemory) {
  // The fixed seed gives the same noise in each run, so the size limit can't fail by chance.
  std::mt19937 random(7);
  // Pixels are laid down row by row, so the one at (x, y) has index x + width * y. The case with
  // runs across rows counts on this.
  const auto make = [](int width, int height, auto colour) {
    std::vector<Pixel> pixels;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) pixels.push_back(colour(x, y));
    }
    return Bitmap(width, height, std::move(pixels));
  };
  // Keeps the low eight bits, so 256 becomes 0. In the 300 wide column case, columns 0 and 256
  // therefore share their red but still differ in green, 0 against 128.
  const auto level = [](int value) { return static_cast<std::uint8_t>(value); };
  struct Case {
    const char* name;
    Bitmap bitmap;
    double largestShare;
  };
  // The share is the most a packed bitmap may hold, as a part of its unpacked bytes. One colour
  // over 60,000 pixels may take the room of 60, while noise can't shrink and may grow by a
  // hundredth. In the 7 by 5 case the runs are three pixels long, so the one at indices 6 to 8
  // crosses the end of the first row.
  const Case cases[] = {
      {"one colour", make(300, 200, [](int, int) { return Pixel{12, 34, 56, 255}; }), 0.001},
      {"a disc on nothing",
       make(256, 256,
            [](int x, int y) {
              return (x - 128) * (x - 128) + (y - 128) * (y - 128) < 90 * 90 ? kWhitePixel : Pixel{};
            }),
       0.05},
      {"a colour for each row", make(300, 200, [&](int, int y) { return Pixel{level(y), 0, level(255 - y), 255}; }),
       0.01},
      {"a colour for each column", make(300, 200, [&](int x, int) { return Pixel{level(x), level(x / 2), 0, 255}; }),
       0.01},
      {"runs across the ends of rows",
       make(7, 5, [&](int x, int y) { return Pixel{level((x + 7 * y) / 3 % 2 * 200)}; }), 1},
      {"noise", make(64, 64, [&](int, int) { return Pixel{level(random()), level(random()), level(random()), 255}; }),
       1.01},
      {"one pixel", make(1, 1, [](int, int) { return Pixel{1, 2, 3, 4}; }), 2},
      {"one column", make(1, 50, [&](int, int y) { return Pixel{level(y / 5 * 20), 0, 0, 255}; }), 0.3},
  };
  for (const auto& [name, bitmap, largestShare] : cases) {
    // Read from the unpacked bitmap, as the reference for the packed copy made next.
    const std::vector<Pixel> pixels = bitmap.Pixels();
    Bitmap packed = bitmap;
    packed.Pack();
    EXPECT_EQ(packed.Pixels(), pixels) << name;
    // BytesHeld is what packing reduces; Bytes stays at the full unpacked size, as the next check
    // shows.
    EXPECT_LE(packed.BytesHeld(), largestShare * bitmap.Bytes()) << name;
    EXPECT_EQ(packed.Bytes(), pixels.size() * sizeof(Pixel)) << name;
  }
}

using SceneryThreaded = Scenery;

TEST_F(SceneryThreaded, ABitmapMadeAheadComesPacked) {
  const auto load = LoadStageInBackground();
  // The load may reach 0.9 while tasks are still running, so the pool is drained before the bitmap
  // is measured.
  TaskPool::WaitUntilIdle();
  const Ref<Sprite> wall = Assets::Load<Sprite>("wall.svg");
  const Bitmap& bitmap = wall->BitmapAt(0.25F);
  EXPECT_LT(bitmap.BytesHeld(), bitmap.Bytes() / 20);
  // Rasterised here directly, to prove that packing in the pool lost no pixel.
  const SvgImage image(R"(<svg width="720" height="1280"><path d="M0 0h9v9z"/></svg>)", "wall.svg");
  EXPECT_EQ(bitmap.Pixels(), image.Rasterize(180, 320).Pixels());
  EXPECT_EQ(RasterSet::BytesKept(), 180 * 320 * sizeof(Pixel)) << "packing changes nothing of the budget";
  RasterSet::SetBackground(false);
}

TEST_F(SceneryThreaded, ASceneLoadRasterisesAndOtherSizesFollowWithoutHoldingUpAFrame) {
  const auto load = LoadStageInBackground();
  EXPECT_EQ(RasterSet::BytesKept(), 180 * 320 * sizeof(Pixel));

  const Ref<Sprite> wall = Assets::Load<Sprite>("wall.svg");
  // Plays one frame of drawing: asks for a size, notes the width that was handed out, and lets the
  // pool finish, so that a bitmap started in this frame is there for the next call. The budget of
  // 1 << 30 bytes is large enough that nothing is dropped.
  const auto widthDrawnAt = [&](float scale) {
    const int width = wall->BitmapAt(scale).Width();
    RasterSet::EndFrame(1 << 30);
    TaskPool::WaitUntilIdle();
    return width;
  };
  // A size asked for in a single frame gets the 180 wide bitmap at hand, and none is made for it,
  // so the bytes kept don't grow as a zoom passes through.
  for (const float passing : {0.03F, 0.06F, 0.12F, 0.5F}) EXPECT_EQ(widthDrawnAt(passing), 180);
  EXPECT_EQ(RasterSet::BytesKept(), 180 * 320 * sizeof(Pixel));
  // Once the same scale has been asked for in several frames running, its own bitmap follows: 720
  // * 0.5 = 360.
  for (int frame = 0; frame < 5; ++frame) widthDrawnAt(0.5F);
  EXPECT_EQ(widthDrawnAt(0.5F), 360);

  load->allowActivation = true;
  Step(2);
  // A budget of zero drops each bitmap, so the second load has to rasterise afresh.
  RasterSet::EndFrame(0);
  ASSERT_EQ(RasterSet::BytesKept(), 0U);
  const auto again = Scenes::LoadAsync("Stage");
  again->allowActivation = false;
  ASSERT_TRUE(WaitUntil([&] { return again->Progress() >= 0.9F; }));
  TaskPool::WaitUntilIdle();
  EXPECT_EQ(RasterSet::BytesKept(), 180 * 320 * sizeof(Pixel)) << "a scene that comes back brings its bitmaps back";
}

TEST_F(SceneryThreaded, APictureDrawnBeforeAnyBitmapOfItIsReadyShowsNothingRatherThanHoldUpTheFrame) {
  RasterSet::SetBackground(true);
  RasterSet::SetNaturalScale(0.25F);
  // The pool's threads are all busy, so that the picture waits its turn.
  std::atomic<bool> held = true;
  // Twice as many tasks as hardware threads, and at least two, since hardware_concurrency may
  // return 0. They refer to `held` on this stack, so the pool must be idle before the test
  // returns.
  for (unsigned i = 0; i < 2 * std::max(std::thread::hardware_concurrency(), 1U); ++i) {
    TaskPool::Post([&] {
      while (held) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
  }
  const Sprite wall(R"(<svg width="720" height="1280"><path d="M0 0h9v9z"/></svg>)", "wall.svg");
  const Bitmap& early = wall.BitmapAt(0.5F);
  // A single clear pixel stands in while there is no other size to show.
  EXPECT_EQ(early.Pixels(), std::vector{Pixel{}});
  RasterSet::EndFrame(1 << 30);
  // Tells that the frame went without a bitmap it wanted. It is an EXPECT, so a failure still goes
  // on to release the waiting tasks.
  EXPECT_FALSE(RasterSet::HadAll());
  held = false;
  TaskPool::WaitUntilIdle();
  EXPECT_EQ(wall.BitmapAt(0.5F).Width(), 360) << "the size that was asked for is made meanwhile";
  RasterSet::EndFrame(1 << 30);
  EXPECT_TRUE(RasterSet::HadAll());
  RasterSet::SetBackground(false);
}

TEST_F(Scenery, TheCameraConvertsBetweenScreenViewportAndWorld) {
  EXPECT_FALSE(Camera::Main());
  LoadScene(R"(objects:
    - {Camera: }
    - {name: Eye, tag: MainCamera, position: [1, 2, -10], Camera: {orthographicSize: 4.8}})");
  // The first camera has no MainCamera tag and is passed over, though it comes earlier in the
  // scene.
  const Ref<Camera> camera = Camera::Main();
  ASSERT_EQ(camera, Find<Camera>("Eye"));
  // 4.8 is half the view's height, so 960 pixels show 9.6 units, 100 pixels each. The point lies 1
  // right of and 2 below the camera: 270 + 100 = 370 and 480 - 200 = 280. Its z is the depth from
  // the camera, 0 - (-10) = 10.
  EXPECT_THAT(camera->WorldToScreenPoint({2, 0, 0}), IsAt(370, 280));
  EXPECT_EQ(camera->WorldToScreenPoint({2, 0, 0}).z, 10);
  EXPECT_THAT(camera->ScreenToWorldPoint({370, 280, 10}), IsAt(2, 0));
  EXPECT_EQ(camera->ScreenToWorldPoint({370, 280, 10}).z, 0);
  // The corner (1, 1) is half a view from the centre: 1 + 2.7 and 2 + 4.8.
  EXPECT_THAT(camera->ViewportToWorldPoint({1, 1, 0}), IsAt(3.7, 6.8));

  // With the camera turned a quarter left, world up is its right, so a point one unit above it
  // lands 100 pixels right of the middle.
  camera->GetTransform().SetAngle(90);
  EXPECT_THAT(camera->WorldToScreenPoint({1, 3, 0}), IsAt(370, 480));
  EXPECT_THAT(camera->ScreenToWorld({370, 480}), IsAt(1, 3));
}

TEST_F(Scenery, TheDesignSizeStaysInViewAndABackdropCoversItOnEveryShapeOfScreen) {
  // The parent's scale of 2 must be cancelled out by the backdrop, or it would cover twice the
  // area.
  LoadScene(R"(objects:
    - {tag: MainCamera, position: [1, 2, -10], Camera: }
    - {scale: 2, children: [{name: Wall, SpriteRenderer: {sprite: wall.svg}, Backdrop: {anchor: [0.5, 0]}}]})");
  const auto wall = Find<SpriteRenderer>("Wall");
  // 7.2 by 12.8 has to fit, and the screen's shape widens one side. At 600 by 800 the view is 12.8
  // * 0.75 = 9.6 wide, so the wall grows by 9.6 / 7.2 to 17.0667 high. At 360 by 840 it grows by
  // 16.8 / 12.8 to 9.45 wide.
  for (const auto& [screen, view, covered] : {std::tuple(Vec2(540, 960), Vec2(7.2, 12.8), Vec2(7.2, 12.8)),
                                              {Vec2(600, 800), Vec2(9.6, 12.8), Vec2(9.6, 17.0667)},
                                              {Vec2(360, 840), Vec2(7.2, 16.8), Vec2(9.45, 16.8)}}) {
    Screen::SetSize(screen.x, screen.y);
    Step();
    EXPECT_THAT(Camera::Main()->ViewSize(), IsAt(view.x, view.y));
    const Vec2 low = wall->GetTransform().ToWorld(Vec3(wall->LocalBounds().min, 0));
    const Vec2 high = wall->GetTransform().ToWorld(Vec3(wall->LocalBounds().max, 0));
    // The anchor (0.5, 0) pins the wall's bottom middle to the view's, so spare height sticks out
    // at the top only and spare width equally on both sides.
    EXPECT_THAT(low, IsAt(1 - covered.x / 2, 2 - view.y / 2));
    EXPECT_THAT(high - low, IsAt(covered.x, covered.y));
  }
}

TEST_F(Scenery, ParticleSystemsKeepToTheirRateRunAndLimit) {
  LoadScene(R"(objects:
    - {name: Once, ParticleSystem: {burst: 5, rate: 10, loop: false, lifetime: 2, destroyWhenDone: true}}
    - {name: Looping, ParticleSystem: {burst: 4, duration: 0.5, lifetime: 3, maxParticles: 14}})");
  const auto once = Find<ParticleSystem>("Once");
  const auto looping = Find<ParticleSystem>("Looping");
  Wait(0.55);
  // Five at once and five more in half a second at 10 a second. The looping one has started its
  // second run at 0.5, which makes two bursts of 4.
  EXPECT_EQ(once->Particles().size(), 10U);
  EXPECT_EQ(looping->Particles().size(), 8U);
  Wait(1.2);
  // One second's run gives 5 + 10, and none has reached its lifetime of 2 yet.
  EXPECT_NEAR(once->Particles().size(), 15, 1) << "Its run is over";
  // Four bursts, at 0, 0.5, 1 and 1.5, would make 16, but maxParticles stops them at 14.
  EXPECT_EQ(looping->Particles().size(), 14U);

  looping->Stop();
  // At 3.25 seconds the last particle of the finished system has died and its object is gone. The
  // stopped one emits no more, but its bursts from 0.5 on live until 3.5 and later.
  Wait(1.5);
  EXPECT_FALSE(once);
  EXPECT_TRUE(looping->IsAlive());
  Wait(1.5);
  EXPECT_FALSE(looping->IsAlive());
  looping->Play();
  Step();
  // Play starts a new run from its burst.
  EXPECT_EQ(looping->Particles().size(), 4U);
}

}  // namespace
}  // namespace rq

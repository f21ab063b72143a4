/*
 * Tests drawing by its pixels: a test writes small SVG sprites, loads a scene or sets a Sketch
 * that fills a draw list, captures the frame off screen and probes single pixels. Since a world
 * unit is a pixel and y grows upward in both, the expected places follow directly from the scene.
 * Draw calls are counted too, because sprites, masks, glyphs and clips are meant to share one.
 * Later tests turn to the atlas: how bitmaps arrive over several frames, how pages grow, are given
 * back and are packed anew, and how many bytes stay. The last ones cover letterboxing, lines,
 * particles and image effects.
 */
#include <array>

#include <glm/gtc/matrix_transform.hpp>

#include "base/errors.h"
#include "base/task_pool.h"
#include "engine/assets/assets.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/render/chromatic_aberration.h"
#include "engine/render/gl/atlas.h"
#include "engine/render/gl/objects.h"
#include "engine/render/glitch_effect.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/raster_set.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/vignette.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"
#include "support/pixel_probes.h"

namespace rq {
namespace {

const auto kRed = IsRgb(255, 0, 0);
const auto kGreen = IsRgb(0, 255, 0);
const auto kBlue = IsRgb(0, 0, 255);
const auto kWhite = IsRgb(255, 255, 255);
const auto kBlack = IsRgb(0, 0, 0);

/// Draws whatever the test tells it to, over the cameras.
class Sketch final : public Drawable {
 public:
  // The function must be set before the next capture, as calling an empty std::function throws.
  void Draw(DrawList& list) override { draw(list); }
  bool IsOverlay() const override { return true; }

  std::function<void(DrawList&)> draw;
};

/// A black screen on which a world unit is a pixel, and sprites of 40 by 40 units.
class Drawing : public EngineTest {
 protected:
  // The size and the sprites are settled before the launch, so each test starts with them in
  // place.
  void SetUp() override {
    options.width = 360;
    options.height = 640;
    WriteSprite("square.svg", R"(<rect width="40" height="40" fill="#fff"/>)");
    WriteSprite("disc.svg", R"(<circle cx="20" cy="20" r="20" fill="#fff"/>)");
    WriteSprite("quarters.svg", R"(<path d="M0 0h20v20H0z" fill="#f00"/><path d="M20 0h20v20H20z" fill="#0f0"/>
                                   <path d="M0 20h20v20H0z" fill="#00f"/><path d="M20 20h20v20H20z" fill="#fff"/>)");
    Launch();
  }

  void WriteSprite(const std::string& path, std::string_view shapes, std::string_view root = "", int side = 40) {
    // Doubled braces are not needed here, since the SVG has none of its own; root takes further
    // attributes of the svg element, such as data-pivot or data-border.
    WriteAsset(path, fmt::format(R"(<svg width="{0}" height="{0}" data-pixels-per-unit="1" {1}>{2}</svg>)", side, root,
                                 shapes));
  }

  Snapshot Show(std::string_view objects) {
    // The camera's half height of 320 units covers half of the 640 pixels, which makes a unit a
    // pixel. The objects follow right after its closing brace, so a text that is not empty must
    // begin with a line break and keep the list's indentation.
    LoadScene(fmt::format(R"(objects:
    - {{name: Camera, tag: MainCamera, position: [180, 320, -10], Camera: {{orthographicSize: 320, cullingMask: Default}}}}{})",
                          objects));
    return Offscreen::Capture();
  }

  Snapshot ShowSketch(std::function<void(DrawList&)> draw) {
    Show("");
    // The function stays on its component and runs again at each later capture. What it captures
    // by reference must therefore live as long, and a test may change those variables to change
    // what is drawn.
    GameObject::Create()->AddComponent<Sketch>()->draw = std::move(draw);
    return Offscreen::Capture();
  }

  /// The pixels of a strip of 1,000 x 390 in a blue of its own: ten of them fill a shared page of 2,048 squared.
  static std::vector<Pixel> StripPixels(int seed) {
    // The red channel tells the strips apart: strip 9 has 180. Seeds above 12 would overflow the
    // byte.
    return std::vector(1000 * 390, Pixel{static_cast<std::uint8_t>(seed * 20), 0, 255, 255});
  }
  static std::vector<Bitmap> Strips(int count) {
    std::vector<Bitmap> strips;
    for (int seed = 0; seed < count; ++seed) strips.emplace_back(1000, 390, StripPixels(seed));
    return strips;
  }

  /// How many pixels of a row are neither black nor white.
  static int BlurredPixels(const Snapshot& frame, int y) {
    int count = 0;
    // Only red is read, which is enough for pictures in shades of gray.
    for (int x = 0; x < frame.width; ++x) count += frame.At(x, y).r > 20 && frame.At(x, y).r < 235;
    return count;
  }
};

TEST_F(Drawing, SpritesFollowTheirPivotTransformAndMirroring) {
  WriteSprite("hung.svg", R"(<rect width="40" height="40" fill="#0f0"/>)", R"(data-pivot="0 10")");
  // Red is the top left quarter in the SVG, whose y runs down, so it shows at a smaller x and a
  // larger y than the sprite's position.
  const Snapshot frame = Show(R"(
    - {position: [50, 50], SpriteRenderer: {sprite: quarters.svg}}
    - {position: [150, 50], SpriteRenderer: {sprite: quarters.svg, flipX: true}}
    - {position: [250, 50], rotation: 90, scale: 2, SpriteRenderer: {sprite: quarters.svg}}
    - {position: [50, 200], SpriteRenderer: {sprite: hung.svg}}
    - {position: [150, 200], scale: 0, SpriteRenderer: {sprite: square.svg}})");

  EXPECT_THAT(frame.At(40, 60), kRed);
  EXPECT_THAT(frame.At(60, 60), kGreen);
  EXPECT_THAT(frame.At(40, 40), kBlue);
  // Mirrored, the red quarter is at the top right.
  EXPECT_THAT(frame.At(160, 60), kRed);
  // A quarter turn to the left brings the red quarter to the bottom left of a sprite that spans
  // 210 to 290 by 10 to 90.
  EXPECT_THAT(frame.At(215, 15), kRed);
  // To its very edge a sprite shows nothing of its neighbours in the atlas.
  EXPECT_THAT(frame.At(50, 209), kGreen);
  // The pivot is at the left edge, 10 below the top, so the sprite covers x from 50 to 89 and y
  // from 170 to 209. The probes sit on both sides of those edges.
  EXPECT_THAT(frame.At(89, 170), kGreen);
  EXPECT_THAT(frame.At(49, 209), kBlack);
  EXPECT_THAT(frame.At(50, 210), kBlack);
  // A scale of zero leaves nothing to see, and must not disturb the sprites around it.
  EXPECT_THAT(frame.At(150, 200), kBlack);
  EXPECT_EQ(Offscreen::DrawCalls(), 1);
}

TEST_F(Drawing, SortsByLayerThenOrderThenDepthAndGroupsSortAsOne) {
  const Snapshot frame = Show(R"(
    - {position: [50, 50], SpriteRenderer: {sprite: square.svg, color: [0, 1, 0], sortingLayer: Foreground}}
    - {position: [50, 50], SpriteRenderer: {sprite: square.svg, sortingOrder: 9}}
    - {position: [100, 50, 5], SpriteRenderer: {sprite: square.svg, color: [0, 1, 0], sortingOrder: 1}}
    - {position: [100, 50], SpriteRenderer: {sprite: square.svg}}
    - {position: [150, 50, -1], SpriteRenderer: {sprite: square.svg, color: [0, 1, 0]}}
    - {position: [150, 50], SpriteRenderer: {sprite: square.svg}}
    - {name: First, position: [200, 50], SpriteRenderer: {sprite: square.svg}}
    - {position: [200, 50], SpriteRenderer: {sprite: square.svg, color: [0, 1, 0]}}
    - {position: [250, 50], SpriteRenderer: {sprite: square.svg, color: [0, 1, 0], sortingOrder: 1}}
    - SortingGroup: {}
      children:
        - {position: [250, 50], SpriteRenderer: {sprite: square.svg, sortingOrder: 99}}
        - {position: [300, 50], SortingGroup: {sortingOrder: 2}, SpriteRenderer: {sprite: square.svg, color: [0, 1, 0]}}
        - {position: [300, 50], SpriteRenderer: {sprite: square.svg, sortingOrder: 1}})");
  // Each column holds one contest that green must win: the layer beats the order at 50, the order
  // beats the depth at 100, the smaller z wins at 150 and the later object at 200. At 250 a
  // child's order of 99 counts only within its group, and at 300 a nested group competes with its
  // own order.
  for (int x = 50; x <= 300; x += 50) EXPECT_THAT(frame.At(x, 50), kGreen) << x;

  // Switching an object off and on again must not move it to the front of its equals.
  Find("First")->SetActive(false);
  Find("First")->SetActive(true);
  EXPECT_THAT(Offscreen::Capture().At(200, 50), kGreen);
}

TEST_F(Drawing, CamerasDrawTheirLayersInOrderOfDepth) {
  const Snapshot frame = Show(R"(
    - {position: [0, 0], Camera: {depth: 1, orthographicSize: 160, cullingMask: UI}}
    - {Camera: {depth: -1, cullingMask: [], background: [0, 0, 1]}}
    - {position: [180, 320], scale: 4, SpriteRenderer: {sprite: square.svg, sortingOrder: 5}}
    - {layer: UI, SpriteRenderer: {sprite: square.svg, color: [1, 0, 0]}})");
  // The UI camera shows 320 units over 640 pixels, so its square of 40 units covers 80 pixels, 40
  // to each side of the centre. At 45 the larger white square of the camera below shows again.
  EXPECT_THAT(frame.At(180 + 35, 320), kRed);
  EXPECT_THAT(frame.At(180 + 45, 320), kWhite);
  // Where the upper cameras draw nothing, the background of the lowest one stays visible.
  EXPECT_THAT(frame.At(5, 5), kBlue);
}

TEST_F(Drawing, MaterialsBlendGrayAndSlideWithinOneDrawCall) {
  WriteAsset("slid.yaml", "{type: Material, mainTextureOffset: [-2.5, 0]}");
  const Snapshot frame = Show(R"(
    - {position: [50, 50], SpriteRenderer: {sprite: square.svg, color: [1, 0, 0], material: materials/gray.yaml}}
    - {position: [100, 50], SpriteRenderer: {sprite: square.svg, color: [1, 0, 0]}}
    - {position: [90, 80], SpriteRenderer: {sprite: square.svg, color: [0, 1, 0, 0.5]}}
    - {position: [110, 20], SpriteRenderer: {sprite: square.svg, color: [0, 1, 0, 0.5], material: materials/additive.yaml}}
    - {position: [200, 50], SpriteRenderer: {sprite: quarters.svg, material: slid.yaml}})");
  // Pure red turns into 0.3 of 255, which is 77.
  EXPECT_THAT(frame.At(50, 50), IsRgb(77, 77, 77));
  // Half-transparent green covers red: the green is 128 and the red keeps 255 - 128 = 127. The
  // additive material below keeps the full red and adds the 128.
  EXPECT_THAT(frame.At(90, 65), IsRgb(127, 128, 0));
  EXPECT_THAT(frame.At(110, 35), IsRgb(255, 128, 0));
  // An offset of -2.5 wraps round to half a texture, so the left and right halves change places.
  EXPECT_THAT(frame.At(190, 60), kGreen);
  EXPECT_THAT(frame.At(210, 60), kRed);
  EXPECT_EQ(Offscreen::DrawCalls(), 1);

  // The sprite draws with the loaded material itself, so a change to it shows in the next frame.
  Assets::Load<Material>("materials/gray.yaml")->SetFloat("_EffectAmount", 0);
  EXPECT_THAT(Offscreen::Capture().At(50, 50), kRed);
}

TEST_F(Drawing, NineSlicingKeepsBordersAndLeavesNoSeams) {
  // The border lists left, top, right and bottom, and matches the green field: it starts 4 from
  // the left and 8 from the top, and ends 6 from the right and 10 from the bottom.
  WriteSprite("frame.svg", R"(<rect width="40" height="40" fill="#f00"/><path d="M4 8h30v22H4z" fill="#0f0"/>)",
              R"(data-border="4 8 6 10")");
  WriteSprite("veil.svg", R"(<rect width="40" height="40" fill="#fff" opacity="0.5"/>)", R"(data-border="9 9 9 9")");
  const Snapshot frame = Show(R"(
    - {position: [150, 100], SpriteRenderer: {sprite: frame.svg, size: [200, 100]}}
    - {position: [180.3, 400.4], rotation: 17, SpriteRenderer: {sprite: veil.svg, size: [101.3, 77.7]}}
    - {position: [300, 100], SpriteRenderer: {sprite: veil.svg, size: [6, 40]}})");
  // The sprite spans 50 to 250 by 50 to 150, and its borders keep their widths. On the left, 53 is
  // the last red column and 54 the first green one; at the top, 141 is green and 142 red.
  for (const auto& [x, y] : {std::pair(53, 100), {244, 100}, {150, 142}, {150, 59}}) EXPECT_THAT(frame.At(x, y), kRed);
  for (const auto& [x, y] : {std::pair(54, 100), {243, 100}, {150, 141}, {150, 60}}) {
    EXPECT_THAT(frame.At(x, y), kGreen);
  }

  // The veil is half transparent, so two slices that overlapped would show brighter than 127. The
  // odd size, place and angle keep the slices off the pixel grid, where seams would show.
  const auto shade = testing::AnyOf(kBlack, IsRgb(127, 127, 127));
  for (int y = 340; y < 460; ++y) {
    for (int x = 110; x < 250; ++x) ASSERT_THAT(frame.At(x, y), shade);
  }
  // The wider range above also accepts black, so this row through the middle checks that no gap
  // lies between the slices.
  for (int x = 133; x < 228; ++x) ASSERT_THAT(frame.At(x, 400), IsRgb(127, 127, 127));
  // The borders ask for 9 + 9 pixels where the sprite has only 6.
  EXPECT_THAT(frame.At(300, 100), IsRgb(127, 127, 127)) << "borders that do not fit shrink instead of overlapping";
  EXPECT_THAT(frame.At(304, 100), kBlack);

  const Snapshot over = Show(R"(
    - {position: [180, 320], scale: 8, SpriteRenderer: {sprite: square.svg}}
    - {position: [180, 320], SpriteRenderer: {sprite: veil.svg, size: [340, 340]}})");
  // The middle slice must not count as opaque: half white over white stays white, while 155 lies
  // below the white square and shows the veil over black.
  EXPECT_THAT(over.At(180, 320), kWhite) << "a see-through middle blends, however large";
  EXPECT_THAT(over.At(180, 155), IsRgb(127, 127, 127));
}

TEST_F(Drawing, MasksShowOrHideOnlyWithinTheirSortingGroup) {
  const Snapshot frame = Show(R"(
    - {position: [100, 100], scale: 4, SpriteRenderer: {sprite: square.svg, maskInteraction: VisibleOutsideMask}}
    - {position: [60, 100], SpriteMask: {sprite: disc.svg}}
    - {position: [130, 100], rotation: 30, SpriteMask: {sprite: disc.svg}}
    - {position: [100, 400], SpriteMask: {sprite: square.svg}}
    - position: [100, 400]
      SortingGroup: {}
      children:
        - {scale: 4, SpriteRenderer: {sprite: quarters.svg, maskInteraction: VisibleInsideMask}}
        - {name: Left, position: [-50, 50], SpriteMask: {sprite: disc.svg}}
        - {name: Right, position: [50, 50], SpriteMask: {sprite: disc.svg}})");
  // The first two are the centres of the masks that cut holes. At (100, 400) a mask outside the
  // group must not reveal the group's sprite, and (68, 468) lies in a disc's square but 25 from
  // its centre, beyond its radius of 20.
  for (const auto& [x, y] : {std::pair(60, 100), {130, 100}, {100, 400}, {68, 468}}) {
    EXPECT_THAT(frame.At(x, y), kBlack);
  }
  // The first lies in the corner of a mask's square outside its disc, so the mask follows the
  // picture's shape and not its box.
  for (const auto& [x, y] : {std::pair(78, 118), {95, 100}, {170, 170}}) EXPECT_THAT(frame.At(x, y), kWhite);
  EXPECT_THAT(frame.At(50, 450), kRed);
  EXPECT_THAT(frame.At(150, 450), kGreen);

  Find("Left")->SetActive(false);
  Find("Right")->SetActive(false);
  // A sprite that shows only inside masks shows nothing when its group has none left.
  EXPECT_THAT(Offscreen::Capture().At(50, 450), kBlack);
}

TEST_F(Drawing, AWholeJigsawOfMaskedPiecesIsOneDrawCall) {
  std::string pieces;
  for (int i = 0; i < 36; ++i) {
    // The sprite of 240 pixels reaches far over the neighbouring pieces, 50 apart, so a mask that
    // worked beyond its own group would show at once.
    pieces += fmt::format(R"(
    - position: [{}, {}]
      SortingGroup: {{}}
      SpriteMask: {{sprite: disc.svg}}
      children:
        - {{scale: 6, SpriteRenderer: {{sprite: quarters.svg, maskInteraction: VisibleInsideMask}}}}
        - {{scale: 0.2, SpriteRenderer: {{sprite: square.svg}}}})",
                          40 + i % 6 * 50, 40 + i / 6 * 50);
  }
  // The last piece is centred on (290, 290); this probe lies to its upper left, inside the disc
  // and clear of the small square.
  EXPECT_THAT(Show(pieces).At(280, 300), kRed);
  EXPECT_EQ(Offscreen::DrawCalls(), 1);
}

TEST_F(Drawing, OverlaysClipTheirShapesAndShareTheAtlasWithGlyphs) {
  const Ref<Sprite> quarters = Assets::Load<Sprite>("quarters.svg");
  // A glyph of two rows, the upper one covered and the lower one empty, so a flipped picture would
  // be noticed.
  const Bitmap glyph = Bitmap::FromCoverage(1, 2, std::array<std::uint8_t, 2>{255, 0});
  const Snapshot frame = ShowSketch([&](DrawList& list) {
    list.Draw(glyph, {{10, 10}, {11, 12}}, {Color::Red()});
    // The last rectangle picks a part of the sprite, counted from its lower left, here the top
    // right quarter, which is green.
    list.Draw(*quarters, {{20, 20}, {40, 40}}, {}, {{0.5F, 0.5F}, {1, 1}});
    // The clip holds for the drawing that follows it, not for the two shapes before it.
    list.SetClip(Rect{{110, 100}, {130, 200}});
    list.Draw(*quarters, {{100, 100}, {140, 140}});
    list.Fill({{100, 150}, {140, 250}}, {});
  });
  EXPECT_THAT(frame.At(10, 11), kRed);
  EXPECT_THAT(frame.At(10, 10), kBlack);
  EXPECT_THAT(frame.At(30, 30), kGreen);
  EXPECT_THAT(frame.At(110, 130), kRed);
  EXPECT_THAT(frame.At(121, 130), kGreen);
  EXPECT_THAT(frame.At(129, 199), kWhite);
  // The clip's lower edges are inside and its upper edges outside: x runs from 110 to 129 and y up
  // to 199.
  for (const auto& [x, y] : {std::pair(109, 130), {130, 130}, {120, 200}}) EXPECT_THAT(frame.At(x, y), kBlack);
  EXPECT_EQ(Offscreen::DrawCalls(), 1);
}

TEST_F(Drawing, TensOfThousandsOfShapesInOneRunAllShow) {
  constexpr int kShapes = 20'000;  // More than 16-bit indices reach.
  constexpr int kRow = 200;
  const Snapshot frame = ShowSketch([&](DrawList& list) {
    for (int index = 0; index < kShapes; ++index) {
      // Each shape fills one pixel, 200 to a row, so they cover 100 rows: 50 red and then 50
      // green.
      const Vec2 corner(index % kRow, index / kRow);
      list.Fill({corner, corner + 1.0F}, {index < kShapes / 2 ? Color::Red() : Color{0, 1, 0, 1}});
    }
  });
  EXPECT_THAT(frame.At(0, 0), kRed);
  EXPECT_THAT(frame.At(kRow - 1, kShapes / kRow / 2 - 1), kRed);
  EXPECT_THAT(frame.At(0, kShapes / kRow / 2), kGreen);
  // The last shape matters most. With four corners to a shape, 20,000 need 80,000 vertices, and
  // indices that wrapped at 65,536 would leave this pixel black.
  EXPECT_THAT(frame.At(kRow - 1, kShapes / kRow - 1), kGreen);
  EXPECT_THAT(frame.At(0, kShapes / kRow), kBlack);
}

TEST_F(Drawing, ADrawableThatThrowsIsLoggedAndTheFrameGoesOn) {
  Show("");
  // This one leaves an empty clip behind when it throws. The next drawable must start without it,
  // or its white square would be cut away.
  GameObject::Create()->AddComponent<Sketch>()->draw = [](DrawList& list) {
    list.SetClip(Rect{});
    throw Error("broken");
  };
  GameObject::Create()->AddComponent<Sketch>()->draw = [](DrawList& list) { list.Fill({{0, 0}, {9, 9}}, {}); };
  EXPECT_THAT(Offscreen::Capture().At(5, 5), kWhite);
  EXPECT_THAT(log.TakeExceptions(), testing::ElementsAre(testing::HasSubstr("broken")));
}

TEST_F(Drawing, SpritesStaySharpWhenEnlargedAndSmoothWhenShrunk) {
  std::string stripes;
  for (int x = 0; x < 40; x += 2) stripes += fmt::format("M{} 0h1v40h-1z", x);
  WriteSprite("stripes.svg", fmt::format(R"(<path d="{}" fill="#fff"/>)", stripes));
  const Snapshot frame = Show(R"(
    - {position: [100, 100], SpriteRenderer: {sprite: stripes.svg}}
    - {position: [100.3, 300], scale: 0.25, SpriteRenderer: {sprite: stripes.svg}})");
  // At scale 1 each stripe falls on whole pixels, so no pixel may hold a mixture.
  EXPECT_EQ(BlurredPixels(frame, 100), 0);
  // Shrunk to a quarter, a pixel covers four columns, two of them white, and must show about half.
  // Reading a single column would give 0 or 255.
  for (int x = 96; x < 104; ++x) EXPECT_NEAR(frame.At(x, 300).r, 128, 20);

  // The screen is four times as large in both directions, so the first sprite's row 100 becomes
  // row 400. Stretching the small bitmap would blur the stripes' edges; none may show.
  Screen::SetSize(1440, 2560);
  const Snapshot large = Offscreen::Capture();
  EXPECT_EQ(BlurredPixels(large, 400), 0);
  EXPECT_THAT(large.At(321, 400), kWhite);
}

TEST_F(Drawing, TheEmptyStretchesOfALargeSpriteAreSkippedWithoutATrace) {
  WriteSprite("ring.svg", R"(<circle cx="160" cy="160" r="128" fill="none" stroke="#fff" stroke-width="9"/>)", "", 320);
  const Bitmap& bitmap = Assets::Load<Sprite>("ring.svg")->BitmapAt(1);
  const std::vector<Pixel> pixels = bitmap.Pixels();  // The atlas takes them when they are drawn.
  const Snapshot frame = Show("\n    - {position: [160, 160], SpriteRenderer: {sprite: ring.svg}}");
  float covered = 0;
  for (const Patch& patch : bitmap.Patches()) covered += patch.area.Width() * patch.area.Height();
  // The patches' areas are shares of the bitmap, so their sum tells how much of it is drawn at
  // all. Below 0.6, the ring's empty middle is truly left out.
  EXPECT_LT(covered, 0.6F);
  for (int y = 0; y < 320; ++y) {
    // Bitmap rows run down and frame rows run up, so row y is found at 319 - y.
    for (int x = 0; x < 320; ++x) ASSERT_NEAR(frame.At(x, 319 - y).r, pixels[y * 320 + x].r, 2);
  }
}

TEST_F(Drawing, ASpritesSolidStretchesNeedNoBlendingAndLookTheSame) {
  // A disc that is solid within, soft at its rim, with a hole that is half see-through.
  constexpr int kWidth = 200;
  constexpr int kHeight = 160;
  std::vector<Pixel> pixels(kWidth * kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      // The rim is the distance inwards from the edge of a disc of radius 75. Times 40 it reaches
      // 255 after some 6 pixels, which makes the soft border.
      const float rim = 75 - glm::length(Vec2(x - 100, y - 80));
      const bool hole = x >= 90 && x < 110 && y >= 20 && y < 40;
      const auto alpha = static_cast<std::uint8_t>(hole ? 128 : std::clamp(rim * 40, 0.0F, 255.0F));
      const auto shade = static_cast<std::uint8_t>(x * alpha / kWidth);
      // Colours are premultiplied, so no channel may exceed the alpha; shade stays below it
      // because x is less than the width.
      pixels[y * kWidth + x] = {shade, alpha, static_cast<std::uint8_t>(alpha / 2), alpha};
    }
  }
  const Bitmap bitmap(kWidth, kHeight, pixels);

  // Every visible pixel lies in one patch, and filtering reaches only opaque pixels from within a solid one.
  std::vector<int> covers(pixels.size());
  bool anySolid = false;
  for (const auto& [area, solid] : bitmap.Patches()) {
    // Patch areas are shares counted from the bottom, pixel rows are counted from the top. The top
    // row of a patch therefore comes from its max.y.
    const glm::ivec2 min = glm::round(Vec2(area.min.x, 1 - area.max.y) * Vec2(kWidth, kHeight));
    const glm::ivec2 max = glm::round(Vec2(area.max.x, 1 - area.min.y) * Vec2(kWidth, kHeight));
    anySolid |= solid;
    // The loop goes one pixel beyond the patch on each side, as far as linear filtering can reach.
    // Only pixels inside count as covered, but all of these must be opaque if the patch is solid.
    for (int y = std::max(min.y - 1, 0); y < std::min(max.y + 1, kHeight); ++y) {
      for (int x = std::max(min.x - 1, 0); x < std::min(max.x + 1, kWidth); ++x) {
        const bool inside = x >= min.x && x < max.x && y >= min.y && y < max.y;
        covers[y * kWidth + x] += inside;
        if (solid) ASSERT_EQ(pixels[y * kWidth + x].a, 255) << x << ", " << y;
      }
    }
  }
  EXPECT_TRUE(anySolid);
  // A visible pixel must be covered exactly once, since a second time would blend it twice. An
  // empty one may be covered once or not at all.
  for (size_t i = 0; i < pixels.size(); ++i) ASSERT_EQ(covers[i], pixels[i].a > 0 ? 1 : std::min(covers[i], 1)) << i;

  // Over stripes, the solid stretches show what they hold and the rest blends as ever.
  const auto stripe = [](int x) { return Pixel{static_cast<std::uint8_t>(x % 3 * 100), 40, 200, 255}; };
  const Snapshot frame = ShowSketch([&](DrawList& list) {
    for (int x = 0; x < kWidth; ++x) {
      const Pixel color = stripe(x);
      list.Fill({{x, 0}, {x + 1, kHeight}}, {{color.r / 255.0F, color.g / 255.0F, color.b / 255.0F}});
    }
    list.Draw(bitmap, {{0, 0}, {kWidth, kHeight}});
  });
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const Pixel over = pixels[y * kWidth + x];
      const Pixel under = stripe(x);
      const Pixel shown = frame.At(x, kHeight - 1 - y);
      // The usual sum for premultiplied colours. In the hole, with alpha 128, blue is 64 + 200 *
      // 127 / 255, about 164.
      const auto blend = [&](std::uint8_t top, std::uint8_t below) { return top + below * (255 - over.a) / 255.0F; };
      ASSERT_NEAR(shown.r, blend(over.r, under.r), 1) << x << ", " << y;
      ASSERT_NEAR(shown.g, blend(over.g, under.g), 1) << x << ", " << y;
      ASSERT_NEAR(shown.b, blend(over.b, under.b), 1) << x << ", " << y;
    }
  }
}

TEST_F(Drawing, ALargeBitmapComesAFramesShareOfRowsAtATime) {
  Offscreen::Bind();
  Atlas atlas;
  constexpr int kSide = 700;
  // The share is exactly one hundred rows of the bitmap, which makes seven frames of its 700 rows.
  atlas.LimitUploads(100 * kSide * sizeof(Pixel));
  std::vector<Pixel> pixels;
  for (int y = 0; y < kSide; ++y)
    pixels.insert(pixels.end(), kSide, Pixel{0, static_cast<std::uint8_t>(y / 3), 0, 255});
  auto large = std::make_unique<Bitmap>(kSide, kSide, pixels);
  const Bitmap next(kSide, kSide, pixels);
  const auto arrive = [&](const Bitmap& bitmap, const Bitmap* waiting) {
    int frames = 1;
    std::optional<AtlasRegion> region;
    // Each pass is one frame. The limit of 20 ends the loop if the bitmap never arrives.
    for (; !(region = atlas.TryPlace(bitmap)) && frames < 20; ++frames) {
      if (waiting) EXPECT_FALSE(atlas.TryPlace(*waiting)) << "one at a time";
      // Unpacking happens on the task pool. Waiting for it here makes the number of frames the
      // same on each run.
      TaskPool::WaitUntilIdle();
      atlas.EndFrame();
    }
    return std::pair(frames, region);
  };
  const auto [frames, first] = arrive(*large, &next);
  ASSERT_TRUE(first);
  EXPECT_EQ(frames, 9) << "a frame to make the texture, one to unpack, and seven of a hundred rows";
  // The texture of a page that goes is kept for the next of its size, which need not make one.
  large.reset();
  atlas.EndFrame();
  const auto [again, region] = arrive(next, nullptr);
  ASSERT_TRUE(region);
  // One frame fewer than the first time: the texture is there already, and only unpacking and the
  // seven uploads are left.
  EXPECT_EQ(again, 8);
  EXPECT_EQ(region->texture, first->texture);
  // The texture is attached to a framebuffer so that its pixels can be read back.
  const Gl::Object framebuffer(glGenFramebuffers, glDeleteFramebuffers);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, region->texture, 0);
  std::vector<Pixel> read(pixels.size());
  glReadPixels(0, 0, kSide, kSide, GL_RGBA, GL_UNSIGNED_BYTE, read.data());
  // No row is turned over here: the bitmap's first row is the texture's row 0, which is also the
  // first that is read.
  EXPECT_EQ(read, pixels);
  // Brings the test's own render target back after the framebuffer bound above.
  Offscreen::Bind();
}

TEST_F(Drawing, TurnedSpritesDrawEachPixelOnceAcrossTheirPatches) {
  // Blocks that are solid, half see-through or, for most of them, empty, of sizes that patches of many heights meet
  // along: a large bitmap with much left out, which is worth cutting up.
  constexpr int kWidth = 240;
  constexpr int kHeight = 224;
  const auto alphaAt = [](int x, int y) {
    // Blocks are 20 by 28 pixels, and three of the five remainders mean empty. At (40, 0) the sum
    // is 14, the remainder 4 and the alpha 255; at (0, 28) it is 13, 3 and 127.
    const unsigned block = (x / 20 * 7 + y / 28 * 13 + x / 60 * y / 56) % 5;
    return static_cast<std::uint8_t>(block < 3 ? 0 : (block - 2) * 255 / 2);
  };
  std::vector<Pixel> pixels;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x)
      pixels.push_back(Pixel{alphaAt(x, y), alphaAt(x, y), alphaAt(x, y), alphaAt(x, y)});
  }
  const Bitmap bitmap(kWidth, kHeight, pixels);
  float covered = 0;
  for (const Patch& patch : bitmap.Patches()) covered += patch.area.Width() * patch.area.Height();
  // These two make sure that the bitmap really is cut into many patches with gaps, without which
  // the rest would prove nothing.
  ASSERT_GT(bitmap.Patches().size(), 20U);
  ASSERT_LT(covered, 0.7F);

  // Turned, and for the last three cut by the screen's edge, where their rows are cut up triangle by triangle.
  for (const auto& [angle, centre] : {std::pair(17.0F, Vec2(180, 320)),
                                      {-33.3F, Vec2(180, 320)},
                                      {71, Vec2(300, 100)},
                                      {5, Vec2(340, 30)},
                                      {47, Vec2(10, 20)}}) {
    const Mat4 turned = glm::rotate(glm::translate(Mat4(1), Vec3(centre, 0)), glm::radians(angle), Vec3(0, 0, 1));
    const Mat4 placed = glm::scale(turned, Vec3(1.25F, 1.25F, 1));
    const Snapshot frame = ShowSketch([&](DrawList& list) {
      list.SetTransform(placed);
      list.Draw(bitmap, {{-kWidth / 2, -kHeight / 2}, {kWidth / 2, kHeight / 2}});
    });
    // Leads from a pixel of the frame back to the spot of the bitmap it shows, so the expected
    // value needs no second drawing.
    const Mat4 toLocal = glm::inverse(placed);
    int checked = 0;
    for (int row = 0; row < frame.height; ++row) {
      for (int x = 0; x < frame.width; ++x) {
        // Overlays count their pixels from the top, as the frame does.
        const Vec2 local = Vec2(toLocal * Vec4(x + 0.5F, row + 0.5F, 0, 1)) + Vec2(kWidth, kHeight) / 2.0F;
        const glm::ivec2 texel(glm::floor(Vec2(local.x, kHeight - local.y)));
        // The outermost texels are left out, because the check below looks at all eight
        // neighbours.
        if (texel.x < 1 || texel.y < 1 || texel.x >= kWidth - 1 || texel.y >= kHeight - 1) continue;
        // Only where filtering reaches pixels of one block, which then show as they are, over black.
        const std::uint8_t alpha = alphaAt(texel.x, texel.y);
        bool even = true;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) even = even && alphaAt(texel.x + dx, texel.y + dy) == alpha;
        }
        if (!even) continue;
        ++checked;
        // A pixel drawn twice where patches meet would be too bright in the half see-through
        // blocks, about 191 instead of 127, and one drawn by neither would be black.
        ASSERT_NEAR(frame.At(x, row).r, alpha, 1) << "at " << x << ", " << row << " turned by " << angle;
      }
    }
    // Guards against a case in which nearly all pixels were skipped, above all where the screen's
    // edge cuts the bitmap.
    EXPECT_GT(checked, 10000);
  }
}

TEST_F(Drawing, UploadsBeyondAFramesShareWaitForTheNextFrame) {
  Offscreen::Bind();
  Atlas atlas;
  // The share of a frame is exactly one of these bitmaps.
  atlas.LimitUploads(64 * 64 * sizeof(Pixel));
  std::vector<Bitmap> bitmaps;
  for (int seed = 0; seed < 3; ++seed) {
    bitmaps.emplace_back(64, 64, std::vector(64 * 64, Pixel{static_cast<std::uint8_t>(seed * 80), 0, 0, 255}));
  }
  EXPECT_TRUE(atlas.TryPlace(bitmaps[0]));
  // The first bitmap has used up the share, so this one has to wait.
  EXPECT_FALSE(atlas.TryPlace(bitmaps[1]));
  EXPECT_TRUE(atlas.TryPlace(bitmaps[0])) << "what is here already is always drawn";
  atlas.EndFrame();
  // Tells of the frame that has just ended, in which a bitmap was refused.
  EXPECT_FALSE(atlas.PlacedAll());
  EXPECT_TRUE(atlas.TryPlace(bitmaps[1]));
  EXPECT_FALSE(atlas.TryPlace(bitmaps[2]));
  // Zero lifts the limit, so the bitmap refused just before gets its place within the same frame.
  atlas.LimitUploads(0);
  EXPECT_TRUE(atlas.TryPlace(bitmaps[2]));

  // A page grows between frames, taking what it holds again a frame's share at a time, and draws from its old texture
  // meanwhile.
  const Bitmap wide(1000, 300, std::vector(300'000, Pixel{0, 0, 255, 255}));
  atlas.LimitUploads(64 * 64 * sizeof(Pixel));
  atlas.EndFrame();
  EXPECT_TRUE(atlas.TryPlace(bitmaps[2]));
  atlas.EndFrame();
  EXPECT_TRUE(atlas.PlacedAll());
  const GLuint before = atlas.TryPlace(bitmaps[0])->texture;
  EXPECT_FALSE(atlas.TryPlace(wide));
  int frames = 0;
  std::optional<AtlasRegion> placed;
  // The three small bitmaps move to the larger texture one a frame, and the wide one follows in
  // the fourth.
  while (!placed && frames < 10) {
    atlas.EndFrame();
    atlas.BeginFrame();
    ++frames;
    placed = atlas.TryPlace(wide);
    if (frames == 1) EXPECT_EQ(atlas.TryPlace(bitmaps[0])->texture, before);
  }
  ASSERT_TRUE(placed);
  EXPECT_EQ(frames, 4) << "a bitmap a frame, and then the one that waited";
  for (const auto& [bitmap, colour] :
       {std::pair<const Bitmap*, Pixel>(&bitmaps[0], {0, 0, 0, 255}), {&wide, Pixel{0, 0, 255, 255}}}) {
    const AtlasRegion region = *atlas.TryPlace(*bitmap);
    EXPECT_EQ(region.texture, placed->texture) << "one page holds both";
    // The extent is a share of the texture, so pixels divided by it give the texture's size: 64 /
    // 0.125 would be 512. The minus on the height matches an extent whose y runs the other way.
    const Vec2 side = Vec2(bitmap->Width(), -bitmap->Height()) / region.extent;
    const glm::ivec2 corner(region.At({0.5F, 0.5F}) * side);
    const Gl::Object framebuffer(glGenFramebuffers, glDeleteFramebuffers);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, region.texture, 0);
    Pixel read;
    glReadPixels(corner.x, corner.y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &read);
    EXPECT_EQ(read, colour) << "kept as the page grew";
  }
  Offscreen::Bind();

  // Without a limit, a frame shows everything at once, however large.
  const std::vector<Bitmap> strips = Strips(3);
  const Snapshot frame = ShowSketch([&](DrawList& list) {
    for (int i = 0; i < 3; ++i) list.Draw(strips[i], {{i * 100, 0}, {i * 100 + 100, 100}});
  });
  for (int i = 0; i < 3; ++i) EXPECT_EQ(frame.At(i * 100 + 50, 50), StripPixels(i)[0]) << i;
}

TEST_F(Drawing, ABitmapOnAPageKeepsItsPixelsPackedAndIsDrawnFromThemWhenItsPageHasGone) {
  // Bitmaps this large get pages of their own, and only a few idle ones are kept.
  constexpr int kSide = 640;
  // Red follows the column, green the row and blue the seed, so a shifted row or a mistaken bitmap
  // is noticed. The casts wrap at 256, which the check at the end repeats.
  const auto pattern = [](int seed) {
    std::vector<Pixel> pixels(kSide * kSide);
    for (int i = 0; i < kSide * kSide; ++i) {
      pixels[i] = {static_cast<std::uint8_t>(i % kSide), static_cast<std::uint8_t>(i / kSide * 3),
                   static_cast<std::uint8_t>(seed * 40), 255};
    }
    return pixels;
  };
  std::vector<Bitmap> bitmaps;
  for (int seed = 0; seed < 5; ++seed) bitmaps.emplace_back(kSide, kSide, pattern(seed));
  const Rect screen{{0, 0}, {kSide, kSide}};

  ShowSketch([&](DrawList& list) { list.Draw(bitmaps[0], screen); });
  Bitmap packed(kSide, kSide, pattern(0));
  packed.Pack();
  // Drawing alone has packed the bitmap: it holds as much as an equal one that was packed by hand.
  EXPECT_EQ(bitmaps[0].BytesHeld(), packed.BytesHeld());
  const size_t onePage = Offscreen::Bind().TextureBytes();
  for (int i = 1; i < 5; ++i) ShowSketch([&](DrawList& list) { list.Draw(bitmaps[i], screen); });
  // Five bitmaps were drawn but at most four pages remain, so at least one has gone.
  EXPECT_LE(Offscreen::Bind().TextureBytes(), onePage + 3 * kSide * kSide * sizeof(Pixel));
  EXPECT_EQ(bitmaps[0].Pixels(), pattern(0));

  const Snapshot again = ShowSketch([&](DrawList& list) { list.Draw(bitmaps[0], screen); });
  // The screen is 360 wide, so column 359 is the last that shows. Pixel (17, 300) has a green of
  // 900 % 256 = 132.
  for (const auto& [x, y] : {std::pair(0, 0), {17, 300}, {359, 639}}) {
    EXPECT_THAT(again.At(x, kSide - 1 - y), IsRgb(x % 256, y * 3 % 256, 0));
  }
}

TEST_F(Drawing, APackedBitmapIsDrawnAsIfItWereNot) {
  // One small enough to share a page, and one large enough to get a page of its own.
  for (const int side : {200, 700}) {
    std::vector<Pixel> pixels;
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) {
        // A disc with a radius of about 0.45 of the side, and empty pixels around it.
        const bool inside = (x - side / 2) * (x - side / 2) + (y - side / 2) * (y - side / 2) < side * side / 5;
        pixels.push_back(inside
                             ? Pixel{static_cast<std::uint8_t>(y % 256), 90, static_cast<std::uint8_t>(x / 16 * 9), 255}
                             : Pixel{});
      }
    }
    const Bitmap plain(side, side, pixels);
    Bitmap packed(side, side, pixels);
    packed.Pack();
    // Checks that packing saves more than half here, so that the two drawings below do start from
    // different forms.
    ASSERT_LT(packed.BytesHeld(), packed.Bytes() / 2);
    const Rect where{{20, 20}, {220, 220}};
    const Snapshot expected = ShowSketch([&](DrawList& list) { list.Draw(plain, where); });
    const Snapshot drawn = ShowSketch([&](DrawList& list) { list.Draw(packed, where); });
    // The pixels must be equal without any tolerance, so packing may lose nothing.
    EXPECT_EQ(drawn.pixels, expected.pixels) << side;
    EXPECT_EQ(plain.BytesHeld(), packed.BytesHeld()) << side << ": a page keeps what it holds packed beside it";
  }
}

TEST_F(Drawing, APageOfItsOwnGoesWithItsBitmapOrGivesItBackPackedWhenLongUndrawn) {
  const std::vector pattern(700 * 700, Pixel{0, 200, 0, 255});
  auto gone = std::make_unique<Bitmap>(700, 700, pattern);
  // The sketch reads this pointer at each capture. It has to be null before the bitmap goes, or
  // the next frame would draw a bitmap that no longer exists.
  const Bitmap* drawn = gone.get();
  ShowSketch([&](DrawList& list) {
    if (drawn) list.Draw(*drawn, {{0, 0}, {300, 300}});
  });
  const size_t withPage = Offscreen::Bind().TextureBytes();
  drawn = nullptr;
  gone.reset();
  Offscreen::Capture();
  // The page's 700 * 700 * 4 bytes are free after the next frame.
  EXPECT_EQ(Offscreen::Bind().TextureBytes(), withPage - 700 * 700 * sizeof(Pixel));

  const Bitmap idle(700, 700, pattern);
  drawn = &idle;
  Offscreen::Capture();
  drawn = nullptr;
  // The rest that a page is allowed ends between 290 and 310 frames: the first loop stays below it
  // and the second passes it.
  for (int frame = 0; frame < 290; ++frame) Offscreen::Capture();
  EXPECT_EQ(Offscreen::Bind().TextureBytes(), withPage) << "a few seconds of rest do not cost it its page";
  for (int frame = 0; frame < 20; ++frame) Offscreen::Capture();
  EXPECT_EQ(Offscreen::Bind().TextureBytes(), withPage - 700 * 700 * sizeof(Pixel));
  EXPECT_LT(idle.BytesHeld(), idle.Bytes() / 100);
  // The pixels come back whole from the packed form, though they no longer have a page.
  EXPECT_EQ(idle.Pixels(), pattern);
  drawn = &idle;
  EXPECT_THAT(Offscreen::Capture().At(150, 150), IsRgb(0, 200, 0));
}

TEST_F(Drawing, SharedPagesThatMostlyHoldWhatIsNoLongerDrawnArePackedAnew) {
  const auto pattern = StripPixels;
  const std::vector<Bitmap> bitmaps = Strips(10);
  int drawn = 10;
  ShowSketch([&](DrawList& list) {
    for (int i = 0; i < drawn; ++i) list.Draw(bitmaps[i], {{100, 100}, {200, 140}});
  });
  // Two strips fit side by side and five on top of each other, 5 * 390 = 1,950 rows, so ten fill
  // one page of 2,048 squared.
  ASSERT_EQ(Offscreen::Bind().TextureBytes(), size_t{2048 * 2048 * 4});

  drawn = 1;
  for (int frame = 0; frame < 400; ++frame) Offscreen::Capture();
  // The one strip still drawn, 1,000 by 390, fits a page of 1,024 by 512.
  EXPECT_LE(Offscreen::Bind().TextureBytes(), size_t{1024 * 512 * 4});
  for (int i = 1; i < 10; ++i) {
    // The nine that were dropped from the page still have their pixels, kept packed in memory.
    EXPECT_EQ(bitmaps[i].Pixels(), pattern(i));
    EXPECT_LT(bitmaps[i].BytesHeld(), bitmaps[i].Bytes() / 100);
  }
  EXPECT_THAT(Offscreen::Capture().At(150, 120), IsRgb(0, 0, 255));

  // What keeps being drawn is not packed anew again and again.
  drawn = 3;
  for (int frame = 0; frame < 600; ++frame) Offscreen::Capture();
  // The first 600 frames let the pages settle for three strips. After that each frame must find
  // the same size, as an atlas that kept packing would make it change.
  const size_t settled = Offscreen::Bind().TextureBytes();
  for (int frame = 0; frame < 600; ++frame) {
    Offscreen::Capture();
    ASSERT_EQ(Offscreen::Bind().TextureBytes(), settled) << frame;
  }
}

TEST_F(Drawing, ASharedPageIsAsLargeAsWhatItHoldsAndKeepsItWhenItGrows) {
  const Bitmap small(8, 8, std::vector(64, Pixel{255, 0, 0, 255}));
  ShowSketch([&](DrawList& list) { list.Draw(small, {{10, 10}, {18, 18}}); });
  EXPECT_LE(Offscreen::Bind().TextureBytes(), size_t{512 * 512 * 4});

  std::vector<Bitmap> wide;
  for (int i = 0; i < 3; ++i) wide.emplace_back(1000, 300, std::vector(300'000, Pixel{0, 0, 255, 255}));
  const Snapshot frame = ShowSketch([&](DrawList& list) {
    for (const Bitmap& bitmap : wide) list.Draw(bitmap, {{100, 100}, {200, 130}});
    list.Draw(small, {{10, 10}, {18, 18}});
  });
  // The small bitmap was placed before the page grew, and must show the same on the larger one.
  EXPECT_THAT(frame.At(14, 14), kRed);
  EXPECT_THAT(frame.At(150, 115), kBlue);
  EXPECT_GT(Offscreen::Bind().TextureBytes(), size_t{512 * 512 * 4});
  // Two wide bitmaps fit in a row of 2,048 and three need two rows of 300, so a height of 1,024 is
  // enough.
  EXPECT_LE(Offscreen::Bind().TextureBytes(), size_t{2048 * 1024 * 4});
}

TEST_F(Drawing, ShortBitmapsFillInBesideATallOneOnASharedPage) {
  // Rows of these under the tall one would take 1,344 rows, and a page of 2,048.
  const Bitmap tall(100, 700, std::vector(70'000, Pixel{255, 0, 0, 255}));
  std::vector<Bitmap> strips;
  for (int i = 0; i < 30; ++i) strips.emplace_back(600, 60, std::vector(36'000, Pixel{0, 0, 255, 255}));
  const Snapshot frame = ShowSketch([&](DrawList& list) {
    list.Draw(tall, {{10, 10}, {18, 60}});
    for (const Bitmap& bitmap : strips) list.Draw(bitmap, {{100, 100}, {200, 130}});
  });
  EXPECT_THAT(frame.At(14, 30), kRed);
  EXPECT_THAT(frame.At(150, 115), kBlue);
  // A page packs each bitmap that it takes.
  EXPECT_LT(tall.BytesHeld(), tall.Bytes() / 20);
  for (const Bitmap& bitmap : strips) EXPECT_LT(bitmap.BytesHeld(), bitmap.Bytes() / 20);
  // Beside the tall one three strips fit in a row, 100 + 3 * 600 = 1,900, so thirty take ten rows
  // of 60 and stay within its height of 700.
  EXPECT_LE(Offscreen::Bind().TextureBytes(), size_t{2048 * 1024 * 4});
}

TEST_F(Drawing, MemoryStaysBoundedOverManyScenes) {
  for (int scene = 0; scene < 50; ++scene) {
    // Two sizes take turns, so that room left by one scene does not always fit the next.
    const int side = scene % 5 == 0 ? 800 : 600;
    const std::string path = fmt::format("wall_{}.svg", scene);
    // The raw string has a delimiter of its own, x, because the text holds a bracket followed by a
    // quotation mark, which would end a plain one.
    WriteSprite(path, fmt::format(R"x(<rect width="800" height="20" fill="rgb({},0,0)"/>)x", scene * 5), "", side);
    const Snapshot frame = Show(fmt::format(R"(
    - {{position: [0, {}], SpriteRenderer: {{sprite: {}}}}}
    - {{position: [50, 550], SpriteRenderer: {{sprite: quarters.svg}}}})",
                                            100 - side / 2, path));
    ASSERT_THAT(frame.At(50, 90), IsRgb(scene * 5, 0, 0));
    ASSERT_THAT(frame.At(60, 560), kGreen);
    // Keeping all fifty pictures would take about 83 million bytes; the limit is 45 MiB for
    // textures and 15 MiB for bitmaps in memory.
    ASSERT_LT(Offscreen::Bind().TextureBytes(), 45U << 20);
    ASSERT_LT(RasterSet::BytesKept(), 15U << 20);
  }
  // A picture let go long ago is made again when a scene needs it. At side 600 its place is 100 -
  // 300 = -200, as in the loop.
  EXPECT_THAT(Show("\n    - {position: [0, -200], SpriteRenderer: {sprite: wall_1.svg}}").At(50, 90), IsRgb(5, 0, 0));
}

TEST_F(Drawing, ASharedPageLeftUndrawnGivesItsBitmapsBackUnlessItIsTheLast) {
  // The eleventh starts another page.
  const auto pattern = StripPixels;
  const std::vector<Bitmap> bitmaps = Strips(11);
  int from = 0;
  int to = 11;
  ShowSketch([&](DrawList& list) {
    for (int i = from; i < to; ++i) list.Draw(bitmaps[i], {{100, 100}, {200, 140}});
  });
  const size_t bothPages = Offscreen::Bind().TextureBytes();

  // From here on only the eleventh strip is drawn, so the full first page lies idle.
  from = 10;
  for (int frame = 0; frame < 400; ++frame) Offscreen::Capture();
  EXPECT_EQ(bitmaps[0].Pixels(), pattern(0));
  const size_t lastPage = Offscreen::Bind().TextureBytes();
  EXPECT_LE(lastPage, bothPages - 2048 * 2048 * 4);

  from = to = 0;
  for (int frame = 0; frame < 400; ++frame) Offscreen::Capture();
  // Nothing is drawn at all, yet the last page stays, so there is one ready for the next frame.
  EXPECT_EQ(Offscreen::Bind().TextureBytes(), lastPage);

  from = 9;
  to = 10;
  // Strip 9 was on the page that has gone. It is placed again from its packed pixels, with a red
  // of 9 * 20 = 180.
  EXPECT_THAT(Offscreen::Capture().At(150, 120), IsRgb(180, 0, 255));
}

TEST_F(Drawing, AReturnToASceneLetsGoOfTheBitmapsOfTheScenesBetween) {
  for (const std::string name : {"boot", "hub", "game"}) {
    WriteSprite(name + ".svg", R"(<rect width="400" height="400" fill="#0f0"/>)", "", 400);
  }
  // The three pictures are of one size and shape, so the bytes kept tell how many of them are
  // held.
  const auto scene = [&](const std::string& sprite) {
    return fmt::format(R"(objects:
    - {{name: Camera, tag: MainCamera, position: [180, 320, -10], Camera: {{orthographicSize: 320, cullingMask: Default}}}}
    - {{position: [180, 320], SpriteRenderer: {{sprite: {}}}}})",
                       sprite);
  };
  // The first scene's pictures stay, for what it keeps across scenes.
  WriteAsset("scenes/boot.yaml", scene("boot.svg"));
  WriteAsset("scenes/hub.yaml", scene("hub.svg"));
  WriteAsset("scenes/game.yaml", scene("game.svg"));
  const auto visit = [&](const std::string& name) {
    EXPECT_TRUE(Scenes::LoadNow(name));
    const Snapshot frame = Offscreen::Capture();
    EXPECT_THAT(frame.At(180, 320), kGreen) << name;
    Offscreen::Capture();
    return RasterSet::BytesKept();
  };

  const size_t boot = visit("Boot");
  const size_t hub = visit("Hub");
  EXPECT_GT(boot, 0U);
  EXPECT_GT(hub, boot);
  // On the way forward nothing is let go: three pictures are held here.
  EXPECT_GT(visit("Game"), hub);
  // Hub was visited before, so this is a return, and Game's picture goes. The next line swaps
  // Hub's for Game's, and Boot at the end keeps only its own.
  EXPECT_EQ(visit("Hub"), hub);
  EXPECT_EQ(visit("Game"), hub);
  EXPECT_EQ(visit("Boot"), boot);
}

TEST_F(Drawing, AFrameStaysInsideItsLetterbox) {
  Show(R"(
    - {Camera: {depth: -1, cullingMask: [], background: [0, 0, 1]}}
    - {position: [340, 620], SpriteRenderer: {sprite: square.svg}})");
  // With an amount of 0 the effect changes nothing visible, but the frame still takes the way
  // through an image effect.
  Find("Camera")->AddComponent<ChromaticAberration>()->amount = 0;
  Offscreen::Bind().DrawFrame({100, 200}, {180, 320});
  const auto read = [](int x, int y) {
    Pixel pixel;
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
    return pixel;
  };
  EXPECT_THAT(read(99, 200), kBlack);
  EXPECT_THAT(read(100, 200), kBlue);
  // The frame is drawn at half size. The square's top right corner at (360, 640) lands on (280,
  // 520), so (279, 519) is its last pixel and the row above must stay black.
  EXPECT_THAT(read(279, 519), kWhite);
  EXPECT_THAT(read(279, 520), kBlack);
  EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

TEST_F(Drawing, TheRestOfAWindowShowsTheFrameEnlargedBlurredAndDimmed) {
  for (const auto& [name, color] : {std::pair("left", "#f00"), {"right", "#00f"}}) {
    WriteAsset(fmt::format("{}.svg", name),
               fmt::format(R"(<svg width="180" height="640" data-pixels-per-unit="1" fill="{}"><rect width="180"
                              height="640"/></svg>)",
                           color));
  }
  // Dimmed means clearly darker than full colour but far from black. Hardly any green may appear,
  // as neither picture has it.
  const auto isDimmed = [](std::uint8_t Pixel::* channel) {
    return testing::AllOf(testing::Field(channel, testing::AllOf(testing::Gt(60), testing::Lt(200))),
                          testing::Field(&Pixel::g, testing::Lt(10)));
  };
  const auto read = [](int x, int y) {
    Pixel pixel;
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
    return pixel;
  };
  // A wide window, with bars beside the frame, and a narrow one, with bars above and below.
  for (const auto& [origin, size] : {std::pair(glm::ivec2(90, 0), glm::ivec2(180, 640)), {{0, 160}, {360, 320}}}) {
    Show(R"(
    - {position: [90, 320], SpriteRenderer: {sprite: left.svg}}
    - {position: [270, 320], SpriteRenderer: {sprite: right.svg}})");
    Renderer& renderer = Offscreen::Bind();
    renderer.DrawFrame(origin, size);
    // The bars are filled after the frame is drawn, since they are made from it, and the probes
    // below check that the frame itself keeps its full colours.
    renderer.FillAround({360, 640}, origin, size);
    SCOPED_TRACE(testing::Message() << "a frame at " << origin.x << ", " << origin.y);
    EXPECT_THAT(read(origin.x + 5, origin.y + 5), kRed);
    EXPECT_THAT(read(origin.x + size.x - 5, origin.y + 5), kBlue);
    for (const int y : {10, 320, 630}) {
      // In the wide window the bars reach over the full height, so each row counts. In the narrow
      // one only rows at least 30 pixels from the frame do, which leaves out 320.
      if (y < origin.y - 30 || y > origin.y + size.y + 30 || origin.x > 30) {
        EXPECT_THAT(read(5, y), isDimmed(&Pixel::r)) << y;
        EXPECT_THAT(read(354, y), isDimmed(&Pixel::b)) << y;
      }
    }
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
  }
}

// In a very low, wide window the bars beside the frame are blurred as coarsely as in a high one: the frame's rows of
// light and dark run out into the bars as one shade, not as streaks.
TEST_F(Drawing, AVeryWideWindowBlursItsBarsAsAHighOneDoes) {
  std::string stripes;
  // Rows of 64 pixels alternate with gaps of 64. In a frame 140 pixels high, each is about 14
  // pixels high.
  for (int row = 0; row < 5; ++row) stripes += fmt::format(R"(<rect y="{}" width="2000" height="64"/>)", row * 128);
  WriteAsset("rows.svg",
             fmt::format(R"(<svg width="2000" height="640" data-pixels-per-unit="1" fill="#fff">{}</svg>)", stripes));
  Show("\n    - {position: [180, 320], SpriteRenderer: {sprite: rows.svg}}");
  const glm::ivec2 origin{127, 0};
  const glm::ivec2 size{105, 140};
  Renderer& renderer = Offscreen::Bind();
  renderer.DrawFrame(origin, size);
  renderer.FillAround({360, 140}, origin, size);
  // The difference between the brightest and the darkest pixel of a column: large where stripes
  // can be seen, small where they have run together.
  const auto contrast = [](int x) {
    int low = 255;
    int high = 0;
    for (int y = 4; y < 136; ++y) {
      Pixel pixel;
      glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
      low = std::min<int>(low, pixel.r);
      high = std::max<int>(high, pixel.r);
    }
    return high - low;
  };
  EXPECT_GT(contrast(origin.x + 50), 200) << "the frame shows its stripes";
  for (const int x : {20, 100, 260, 340}) EXPECT_LT(contrast(x), 80) << x;
}

TEST_F(Drawing, LinesTurnCornersAndScrollTheirTexture) {
  WriteAsset("beam.yaml", "{type: Material, mainTexture: quarters.svg}");
  // The point given twice makes a piece of no length and so no direction, which must not break the
  // corner.
  const Snapshot frame = Show(R"(
    - {LineRenderer: {positions: [[20, 20], [100, 20], [100, 20], [100, 100]], width: 10, color: [1, 0, 0]}}
    - name: Beam
      position: [0, 300]
      LineRenderer: {positions: [[0, 0], [160, 0]], useWorldSpace: false, width: 40, material: beam.yaml})");
  // At (103, 17) neither straight piece reaches: one ends at x = 100 and the other starts at y =
  // 20. Only a filled corner turns it red.
  for (const auto& [x, y] : {std::pair(60, 23), {103, 17}, {97, 90}}) EXPECT_THAT(frame.At(x, y), kRed);
  EXPECT_THAT(frame.At(60, 27), kBlack);
  EXPECT_THAT(frame.At(50, 310), kRed);
  EXPECT_THAT(frame.At(150, 290), kWhite);

  const auto beam = Find<LineRenderer>("Beam");
  // The line gets a material of its own here, so the shared asset keeps its offset of 0, as
  // checked below. An offset of -7.5 wraps round to half a texture.
  beam->OwnMaterial().mainTextureOffset.x = -7.5F;
  EXPECT_THAT(Offscreen::Capture().At(50, 310), kGreen);
  EXPECT_EQ(Assets::Load<Material>("beam.yaml")->mainTextureOffset, Vec2(0));
  // The line has two positions, so index 2 is one too many.
  EXPECT_THROW(beam->SetPosition(2, {}), OutOfRangeError);
}

TEST_F(Drawing, ParticlesFlyRunThroughTheirSheetAndMayStayBehind) {
  Show(R"(
    - name: Puff
      ParticleSystem: {sprite: quarters.svg, sheet: {columns: 2, rows: 2}, burst: 1, loop: false, lifetime: 2, size: 20,
                       speed: 100, direction: 0, spread: 0, worldSpace: true})");
  // The burst starts from here and not from the place in the scene, as the object is moved before
  // any time is waited for.
  Find("Puff")->transform.SetPosition(Vec2(50, 100));
  Wait(0.25);
  // After 0.25 seconds the particle is at 50 + 100 * 0.25 = 75. It has lived an eighth of its 2
  // seconds, so it shows the first of the four cells.
  EXPECT_THAT(Offscreen::Capture().At(73, 100), kRed);
  Find("Puff")->transform.SetPosition(Vec2(0, 500));
  Wait(0.5);
  // At an age of 0.75 it is at 125 and shows the second cell. The object has moved away, but a
  // particle in world space goes on along its own line.
  EXPECT_THAT(Offscreen::Capture().At(123, 100), kGreen);
}

TEST_F(Drawing, ImageEffectsActOnlyWhileEnabledAndSpareTheOverlays) {
  const Snapshot plain = Show(R"(
    - {position: [180, 320], SpriteRenderer: {sprite: square.svg, size: [300, 640]}})");
  GameObject::Create()->AddComponent<Sketch>()->draw = [](DrawList& list) { list.Fill({{0, 0}, {9, 9}}, {}); };
  const Ref<GameObject> camera = Find("Camera");

  const auto vignette = camera->AddComponent<Vignette>();
  Snapshot frame = Offscreen::Capture();
  EXPECT_THAT(frame.At(180, 320), kWhite);
  EXPECT_LT(frame.At(35, 635).r, 60);
  // The overlay's square lies in a corner, where the vignette is darkest, and must stay white.
  EXPECT_THAT(frame.At(5, 5), kWhite);
  vignette->SetEnabled(false);

  const auto aberration = camera->AddComponent<ChromaticAberration>();
  frame = Offscreen::Capture();
  EXPECT_THAT(frame.At(180, 320), kWhite);
  // The white area begins at x = 30. Red alone shows just outside it, because the effect shifts
  // the colour channels apart.
  EXPECT_THAT(frame.At(28, 320), kRed);
  aberration->SetEnabled(false);

  const auto glitch = camera->AddComponent<GlitchEffect>();
  glitch->tearingIntensity = 1;
  frame = Offscreen::Capture();
  int tornRows = 0;
  for (int y = 10; y < 640; ++y) {
    // The columns 25 and 35 lie on either side of the white area's edge, so a row that has moved
    // sideways changes one of them.
    tornRows += frame.At(25, y) != plain.At(25, y) || frame.At(35, y) != plain.At(35, y);
    ASSERT_THAT(frame.At(180, y), kWhite);
  }
  EXPECT_GT(tornRows, 200);
  Wait(0.5);
  EXPECT_TRUE(Offscreen::Capture().pixels != frame.pixels);
  glitch->SetEnabled(false);
  frame = Offscreen::Capture();
  // With the effect switched off, the edge is back where it was in the plain frame.
  for (int y = 10; y < 640; ++y) ASSERT_EQ(frame.At(35, y), plain.At(35, y));
}

TEST_F(Drawing, SavesAPngOrSaysWhyNot) {
  const Snapshot frame = Show("");
  frame.SavePng(files.Path() / "frame.png");
  EXPECT_GT(std::filesystem::file_size(files.Path() / "frame.png"), 0U);
  // Saving does not make missing folders; it reports them as an error.
  EXPECT_THROW(frame.SavePng(files.Path() / "missing/frame.png"), IoError);
}

}  // namespace
}  // namespace rq

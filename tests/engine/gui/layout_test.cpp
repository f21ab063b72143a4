/*
 * Checks where rectangles end up on a 720 by 1280 design area whose origin is at the bottom left.
 * Scenes are loaded from short YAML texts, then changed through the engine's own calls, and
 * ExpectBox compares the resulting screen rectangles. Probe stands in for content whose height
 * depends on its width, and it also records when the layout did its work. Many expectations
 * directly follow a change without a Step, so the rectangles have to be up to date when they are
 * asked for.
 */
#include "engine/gui/layout.h"

#include "base/errors.h"
#include "engine/assets/assets.h"
#include "engine/gui/canvas.h"
#include "engine/gui/image.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/instantiate.h"
#include "support/engine_test.h"

namespace rq {
namespace {

MATCHER_P(IsNear, expected, fmt::format("is near ({}, {})", expected.x, expected.y)) {
  *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
  // Converting to Vec2 lets a three-dimensional position be matched too; its z is ignored.
  return glm::distance(Vec2(arg), expected) < 0.01F;
}

/// Remembers the rectangle that it woke with, and counts how often the layout asks for its size.
class Probe final : public CanvasElement {
 public:
  // With no width given this makes 60 by 100, and at a width of 200 it is 30 high. The height is
  // computed from the current width, so the width has to be settled first.
  std::optional<float> PreferredSize(Axis axis) const override {
    ++timesAsked;
    // Like a text, it grows taller as it gets narrower.
    return axis == Axis::Horizontal ? 60 : 6000 / GetRectTransform().Width();
  }
  float ConstrainSize(Axis, float size) const override { return std::min(size, limit); }
  // The layout can't see that the limit has changed, so the element has to report it.
  void Limit(float value) {
    limit = value;
    MarkLayoutDirty();
  }

  Rect atAwake;
  mutable int timesAsked = 0;

 private:
  // Taken in Awake to prove that the rectangle is already final when the object's own code first
  // runs.
  void Awake() override { atAwake = GetRectTransform().ScreenRect(); }

  float limit = 10000;
};

class LayoutTest : public EngineTest {
 protected:
  void SetUp() override {
    UseDesignSize();
    Launch([] { Types::Register<Probe>("Probe"); });
    WriteAsset("wide.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="80" height="40"/>)");
  }

  static Ref<RectTransform> RectOf(std::string_view path) { return Find<RectTransform>(path); }

  static void ExpectBox(std::string_view path, Vec2 min, Vec2 max) {
    SCOPED_TRACE(path);
    EXPECT_THAT(RectOf(path)->ScreenRect().min, IsNear(min));
    EXPECT_THAT(RectOf(path)->ScreenRect().max, IsNear(max));
  }
};

TEST_F(LayoutTest, FieldsPlaceARectangleBeforeItWakes) {
  // Margins run left, top, right, bottom: [10, 20, 30, 40] gives x from 10 to 720 - 30 = 690 and y
  // from 40 to 1280 - 20 = 1260. Sizes that are left out come from the Probe, and an object
  // without a RectTransform fills its parent.
  const struct {
    const char* fields;
    Vec2 min, max;
  } cases[] = {
      {"RectTransform: {anchor: top_left, position: [20, -20], size: 96}", {20, 1164}, {116, 1260}},
      {"RectTransform: {anchor: right, pivot: 0.5, size: [40, 20]}", {700, 630}, {740, 650}},
      {"RectTransform: {anchor: stretch, margin: [10, 20, 30, 40]}", {10, 40}, {690, 1260}},
      {"RectTransform: {anchor: stretch, pivot: [0, 1], margin: [10, 20, 30, 40]}", {10, 40}, {690, 1260}},
      {"RectTransform: {anchor: stretch_bottom, margin: 20, position: [0, 5], height: 50}", {20, 5}, {700, 55}},
      {"RectTransform: {anchorMin: [0, 0.25], anchorMax: 0.5}", {0, 320}, {360, 640}},
      {"RectTransform: {anchor: bottom_left}", {0, 0}, {60, 100}},
      {"RectTransform: {anchor: bottom_left, width: 200}", {0, 0}, {200, 30}},
      {"tag: Bare", {0, 0}, {720, 1280}},
  };
  for (const auto& [fields, min, max] : cases) {
    SCOPED_TRACE(fields);
    LoadCanvas(fmt::format("{{name: Plain, children: [{{name: Box, Probe: {{}}, {}}}]}}", fields));
    EXPECT_THAT(Find<Probe>("Box")->atAwake.min, IsNear(min));
    EXPECT_THAT(Find<Probe>("Box")->atAwake.max, IsNear(max));
    // The copy wakes separately, so it must have its place by then as well. The original is looked
    // up by its path to tell it from the copy.
    const auto copy = Instantiate(Find<Probe>("Box"), Find("Canvas"));
    EXPECT_EQ(copy->atAwake, Find<Probe>("Plain/Box")->atAwake);
  }
  EXPECT_THROW(LoadCanvas("{name: Box, RectTransform: {anchor: middle}}"), Error);
}

TEST_F(LayoutTest, AnImageWithoutASizeTakesItsSpritesShape) {
  LoadCanvas(R"({name: Natural, RectTransform: {}, Image: {sprite: wide.svg}},
                {name: Scaled, RectTransform: {height: 100}, Image: {sprite: wide.svg}},
                {name: Later, RectTransform: {}, Image: {}})");
  // The picture is 80 by 40. With neither side given it keeps that size; with a height of 100 the
  // width follows as 100 * 80 / 40 = 200.
  EXPECT_THAT(RectOf("Natural")->Size(), IsNear(Vec2(80, 40)));
  EXPECT_THAT(RectOf("Scaled")->Size(), IsNear(Vec2(200, 100)));
  Find<Image>("Later")->SetSprite(Assets::Load<Sprite>("wide.svg"));
  EXPECT_THAT(RectOf("Later")->Size(), IsNear(Vec2(80, 40)));
}

TEST_F(LayoutTest, TheTransformAndTheAnchoredPositionAgree) {
  LoadCanvas(R"({name: Panel, RectTransform: {size: 200},
                 children: [{name: Box, RectTransform: {anchor: top_right, size: 20}}]},
                {name: Other, RectTransform: {size: 400}})");
  const auto box = RectOf("Box");
  Transform& transform = box->GetTransform();

  // The anchored position is measured from the panel's top right corner, which lies at (100, 100)
  // from its middle: (100 - 10, 100 - 30) = (90, 70).
  box->SetAnchoredPosition({-10, -30});
  EXPECT_THAT(transform.LocalPosition(), IsNear(Vec2(90, 70)));
  transform.SetPosition(Vec2(360, 640));
  EXPECT_THAT(box->AnchoredPosition(), IsNear(Vec2(-100, -100)));
  // Widening the panel by 100 moves its right edge by 50, and the box goes along from x 360 to
  // 410.
  RectOf("Panel")->SetSize({300, 200});
  EXPECT_THAT(transform.Position(), IsNear(Vec2(410, 640)));

  // By default a new parent leaves the box where it is on the screen, so the anchored position is
  // recomputed: (50, 0) from the middle of Other, whose corner is at (200, 200), makes (-150,
  // -200). Passing false keeps the anchored position instead, and the box moves.
  box->Object().SetParent(Find("Other"));
  EXPECT_THAT(transform.Position(), IsNear(Vec2(410, 640)));
  EXPECT_THAT(box->AnchoredPosition(), IsNear(Vec2(-150, -200)));
  box->Object().SetParent(Find("Panel"), false);
  EXPECT_THAT(box->AnchoredPosition(), IsNear(Vec2(-150, -200)));
  EXPECT_THAT(transform.LocalPosition(), IsNear(Vec2(0, -100)));

  const auto copy = Instantiate(box, Vec3(100, 200, 0), kNoRotation, Find("Other"));
  Step();
  EXPECT_THAT(copy->GetTransform().Position(), IsNear(Vec2(100, 200)));
}

TEST_F(LayoutTest, CanvasesShowAtLeastTheDesignSizeOnAnyScreen) {
  LoadScene(R"(objects:
    - {name: Camera, position: [3, 1, -10], Camera: {orthographicSize: 5}}
    - {name: Overlay, Canvas: {}, children: [{name: A, RectTransform: {anchor: top_right, size: 100}}]}
    - {name: Viewed, Canvas: {mode: Camera, camera: Camera}, children: [{name: B, RectTransform: {anchor: top_right, size: 100}}]}
  )");
  const struct {
    Vec2 screen, canvas;
  } cases[] = {{{360, 640}, {720, 1280}}, {{480, 640}, {960, 1280}}, {{360, 840}, {720, 1680}}};
  // Each of these screens shows two canvas units per pixel: the tighter side gets its design size
  // and the other side gets more. A box of 100 units therefore covers 50 pixels. B's pivot sits in
  // the top right corner of the camera's view, at y 1 + 5 = 6.
  for (const auto& [screen, canvas] : cases) {
    Screen::SetSize(screen.x, screen.y);
    Step();
    EXPECT_THAT(RectOf("Overlay")->Size(), IsNear(canvas));
    ExpectBox("A", screen - 50.0F, screen);
    ExpectBox("B", screen - 50.0F, screen);
    EXPECT_THAT(Find("B")->transform.Position(), IsNear(Vec2(3 + 5 * screen.x / screen.y, 6)));
  }

  // Inside another canvas it gives up its camera mode, shows as an overlay and fills its new
  // parent A.
  Find("Viewed")->SetParent(Find("A"));
  ExpectBox("Viewed", {310, 790}, {360, 840});
  EXPECT_TRUE(Find<Canvas>("Viewed")->IsOverlay());
}

TEST_F(LayoutTest, NestedLinesFitTheirItemsAndFollowChanges) {
  LoadCanvas(R"({name: Column, RectTransform: {anchor: top_left, width: 320},
                 ColumnLayout: {padding: 10, spacing: 5, fill: true}, children: [
                   {name: Words, Probe: {}},
                   {name: Badge, RectTransform: {anchor: bottom_right, size: 8}, LayoutElement: {ignore: true}},
                   {name: Row, RowLayout: {spacing: 10, align: bottom}, children: [
                     {name: Icon, Image: {sprite: wide.svg}},
                     {name: Third, RectTransform: {height: 10}, LayoutElement: {flex: 1}},
                     {name: Rest, RectTransform: {height: 60}, LayoutElement: {flex: 3}}]}]})");
  // The height adds up as 10 + 20 + 5 + 60 + 10 = 105: Words is 300 wide and so 20 high, and the
  // row is as high as Rest. Of the row's 300, the icon takes 80 and the gaps 20; the other 200 are
  // shared 1 to 3, as 50 and 150. Badge takes no part in this and keeps its own anchor.
  ExpectBox("Column", {0, 1175}, {320, 1280});
  ExpectBox("Words", {10, 1250}, {310, 1270});
  ExpectBox("Icon", {10, 1185}, {90, 1225});
  ExpectBox("Third", {100, 1185}, {150, 1195});
  ExpectBox("Rest", {160, 1185}, {310, 1245});
  ExpectBox("Badge", {312, 1175}, {320, 1183});

  // The row shrinks to the icon's 40, and Third takes all the width that is left, 300 - 80 - 10 =
  // 210.
  Find("Rest")->SetActive(false);
  ExpectBox("Column", {0, 1195}, {320, 1280});
  ExpectBox("Third", {100, 1205}, {310, 1215});
  // An index past the end means the last place.
  Find("Words")->SetSiblingIndex(99);
  ExpectBox("Words", {10, 1205}, {310, 1225});
  // Capped at a width of 100, Words needs a height of 6000 / 100 = 60.
  Find<Probe>("Words")->Limit(100);
  ExpectBox("Words", {10, 1165}, {110, 1225});

  // Moving the column changes no size within it, so neither the move nor the idle frames may
  // measure the items again.
  const int asked = Find<Probe>("Words")->timesAsked;
  RectOf("Column")->SetAnchoredPosition({5, 5});
  Step(3);
  EXPECT_EQ(Find<Probe>("Words")->timesAsked, asked);
}

TEST_F(LayoutTest, AGridWrapsAtItsWidthAndGrowsDownward) {
  LoadCanvas(
      R"({name: Grid, RectTransform: {anchor: top_left, width: 250}, GridLayout: {cellSize: [100, 50], spacing: 10},
                 children: [{name: A, Image: {}}, {name: B, Image: {}}, {name: C, Image: {}}]})");
  // Two cells and a gap take 210 of the 250, and the spare 40 is split evenly, so columns start at
  // 20 and 130. C, alone in its row, keeps to the first column rather than being centred.
  ExpectBox("Grid", {0, 1170}, {250, 1280});
  ExpectBox("B", {130, 1230}, {230, 1280});
  ExpectBox("C", {20, 1170}, {120, 1220});
  // Three cells need 3 * 100 + 2 * 10 = 320, which only just fits.
  RectOf("Grid")->SetSize(Axis::Horizontal, 320);
  ExpectBox("C", {220, 1230}, {320, 1280});
  Destroy(Find("A"));
  Step();
  // With two cells left, the spare 110 puts the first of them at 55.
  ExpectBox("B", {55, 1230}, {155, 1280});
}

}  // namespace
}  // namespace rq

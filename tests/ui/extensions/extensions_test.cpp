/*
 * Tries the extension helpers one area at a time, from shuffling and layer masks to physics,
 * scrolling, text and dates. Each test gets a freshly launched engine, loads a small scene if it
 * needs objects, and checks the values or the changed state. Most expected numbers follow from the
 * scene's own figures. Helpers that work over time are checked by waiting and looking again.
 */
#include <set>
#include <string>
#include <vector>

#include "base/errors.h"
#include "engine/gui/text.h"
#include "support/engine_test.h"
#include "ui/extensions/action_extension.h"
#include "ui/extensions/animation_curve_extension.h"
#include "ui/extensions/animator_extension.h"
#include "ui/extensions/camera_extension.h"
#include "ui/extensions/canvas_extension.h"
#include "ui/extensions/component_extension.h"
#include "ui/extensions/date_time_extension.h"
#include "ui/extensions/layer_mask_extension.h"
#include "ui/extensions/list_extension.h"
#include "ui/extensions/particle_system_extension.h"
#include "ui/extensions/physics_2d_extra.h"
#include "ui/extensions/pointer_over_ui_checker.h"
#include "ui/extensions/quaternion_extension.h"
#include "ui/extensions/rect_transform_extension.h"
#include "ui/extensions/rigidbody_extension.h"
#include "ui/extensions/scene_object_extension.h"
#include "ui/extensions/scroll_rect_extension.h"
#include "ui/extensions/text_renderer_extension.h"
#include "ui/extensions/transform_extension.h"
#include "ui/extensions/vector3_extension.h"

namespace rq {
namespace {

// Converting to Vec2 lets three-part vectors be matched too, with z ignored.
MATCHER_P2(IsAt, x, y, "") { return glm::distance(Vec2(arg), Vec2(x, y)) < 2e-3F; }

class ExtensionTest : public EngineTest {
 protected:
  void SetUp() override { Launch(); }
};

TEST_F(ExtensionTest, ShuffleReachesEveryOrderAndLosesNothing) {
  std::set<std::vector<int>> orders;
  // Three items have six orders. With a fair shuffle, the chance that a given one is missing after
  // 100 rounds is (5/6)^100, about one in eighty million.
  for (int round = 0; round < 100; ++round) {
    std::vector list{1, 2, 3};
    ListExtension::RandomIndex(list);
    ASSERT_THAT(list, testing::UnorderedElementsAre(1, 2, 3));
    orders.insert(list);
  }
  EXPECT_EQ(orders.size(), 6);
}

TEST_F(ExtensionTest, UnknownLayerNameIsTheLastBitAndTakesNoLayer) {
  using namespace LayerMaskExtension;
  const LayerMask scare = LayerMask::Of("Scare");
  // Counted after "Scare" has been looked up, so a change by the end could only come from the
  // calls below.
  const size_t known = Layer::Known().size();
  EXPECT_TRUE(IsLayerNameInLayerMask("Scare", CombineLayerNameWithLayerMask("Scare", {1})));
  // The whole first mask must lie within the second, so sharing one layer is not enough.
  EXPECT_FALSE(IsLayerMaskInLayerMask(scare | LayerMask{1}, scare));
  // Layer numbers wrap at 32, so 32 means bit 0, the one set in {1}.
  EXPECT_TRUE(IsLayerInLayerMask(32, {1}));
  EXPECT_EQ(CombineLayerNameWithLayerMask("Nowhere", {1}).bits, 0x80000001U);
  EXPECT_EQ(Layer::Known().size(), known);
}

TEST_F(ExtensionTest, ChildSearchesRespectDepthOrderAndActivity) {
  using namespace TransformExtension;
  LoadScene(R"(
objects:
  - name: Slot Root
    Rigidbody3D: {}
    children:
      - {name: Slot Off, active: false, children: [{name: Slot Hidden}]}
      - {name: Row, children: [{name: Slot Deep, Rigidbody3D: {}}]}
      - {name: Slot Last, Rigidbody3D: {}}
)");
  GameObject& root = *Find("Slot Root");
  // The false flag leaves out the inactive Slot Off, and Slot Deep is not a direct child. The
  // recursive search below goes down into Row first and so meets Slot Deep before Slot Last.
  EXPECT_EQ(FindChild_StartWithName(root, "Slot", false), Find("Slot Last"));
  EXPECT_EQ(FindChildRecursive_StartWithName(root, "Slot", false), Find("Slot Deep"));
  std::vector<Ref<GameObject>> all;
  FindAllChildRecursive_StartWithName(root, "Slot", true, all);
  EXPECT_EQ(all, (std::vector{Find("Slot Off"), Find("Slot Hidden"), Find("Slot Deep"), Find("Slot Last")}));
  EXPECT_FALSE(FindChildByPath(root, "Row/Slot Last"));
  // Neither the root's own body nor the deeper one under Row may be returned.
  EXPECT_EQ(ComponentExtension::GetComponentInChildrenFirstLayer<Rigidbody3D>(*root.GetComponent<Rigidbody3D>()),
            Find<Rigidbody3D>("Slot Last"));

  SetActiveChild(root, false, 2);
  EXPECT_EQ(CountChildActiveSelf(root), 1);
  DestroyAllChild(root);
  // DestroyAllChild only marks the children, so they still count until later. The immediate form
  // removes them during the call, and the closing Step checks that the pending destruction copes
  // with that.
  EXPECT_EQ(root.ChildCount(), 3);
  DestroyAllChildImmediate(root);
  EXPECT_EQ(root.ChildCount(), 0);
  Step();
}

TEST_F(ExtensionTest, FacingLeftMirrorsRatherThanTurnsUpsideDown) {
  using namespace TransformExtension;
  LoadScene("objects: [{name: Troll}, {name: Pie, position: [-3, 9]}]");
  GameObject& troll = *Find("Troll");
  EXPECT_FALSE(IsXLookAt(troll, *Find("Pie")));
  SetXLookAt(troll, *Find("Pie"));
  EXPECT_THAT(troll.transform.Right(), IsAt(-1, 0));
  // Up stays up because the object turns about the vertical axis. Half a turn in the plane would
  // also point Right to the left, but leave Up at (0, -1).
  EXPECT_THAT(troll.transform.Up(), IsAt(0, 1));
  RightLookAt2D(troll, {-4, 3});
  // (-4, 3) has length 5, which gives (-0.8, 0.6), and Up again keeps a positive y.
  EXPECT_THAT(troll.transform.Right(), IsAt(-0.8, 0.6));
  EXPECT_THAT(troll.transform.Up(), IsAt(0.6, 0.8));
  FlipX(troll);
  EXPECT_THAT(troll.transform.Right(), IsAt(0.8, 0.6));
}

TEST_F(ExtensionTest, OverlapSkipsCollidersWithoutTheComponent) {
  LoadScene("objects: [{name: Plain, BoxCollider2D: {}}, {name: Food, BoxCollider2D: {}, Rigidbody3D: {}}]");
  EXPECT_EQ(Physics2DExtra::OverlapCircleAll_Component<Rigidbody3D>({0, 0}, 0.1F), Find<Rigidbody3D>("Food"));
  // The single form looks at one collider, here Plain, and gives null when that lacks the
  // component. The All form goes on to Food.
  EXPECT_FALSE(Physics2DExtra::OverlapCircle_Component<Rigidbody3D>({0, 0}, 0.1F));
}

TEST_F(ExtensionTest, BodiesAreSteeredWithinTheirLimits) {
  using namespace RigidbodyExtension;
  LoadScene("objects: [{name: Body, position: [1, 0], Rigidbody2D: {gravityScale: 0}, Rigidbody3D: {}}]");
  Step();
  Rigidbody2D& flat = *Find<Rigidbody2D>("Body");
  // The body is 1 away, outside a radius of 0.5, so this blast does nothing. The next reaches 4,
  // leaving 1 - 1/4 of the force: 8 * 0.75 = 6 sideways, plus the full lift of 1.
  AddExplosionForce(flat, 8, {0, 0}, 0.5F, 1, ForceMode::Impulse);
  AddExplosionForce(flat, 8, {0, 0}, 4, 1, ForceMode::Impulse);
  EXPECT_THAT(flat.velocity, IsAt(6, 1));
  // Over a sixtieth of a second 420 adds 7, making (6, 8) with length 10. The limit of 5 scales
  // this to (3, 4), keeping the direction.
  AddForceLimitVelocity(flat, {0, 420}, 5);
  EXPECT_THAT(flat.velocity, IsAt(3, 4));

  Rigidbody3D& solid = *Find<Rigidbody3D>("Body");
  SetVelocityX(solid, 6);
  // The target is straight up, so 60/60 = 1 is gained upwards, while 30/60 takes away half of the
  // sideways 6.
  FollowTarget(solid, {1, 5}, 60, 30);
  EXPECT_THAT(solid.velocity, IsAt(3, 1)) << "it brakes while heading away";
  solid.velocity = {6, 0, 0};
  // The target is 5 away, within the near distance of 10, so the gain of 1 goes along the present
  // heading.
  FollowTarget(solid, {1, 5}, 60, 30, 10);
  EXPECT_THAT(solid.velocity, IsAt(7, 0)) << "it keeps its heading when near";
}

TEST_F(ExtensionTest, ScrollingBringsATargetToItsAnchor) {
  using namespace ScrollRectExtension;
  LoadScene(R"(
objects:
  - name: Canvas
    Canvas: {}
    children:
      - name: View
        RectTransform: {size: [400, 200]}
        ScrollView: {horizontal: true}
        children:
          - name: Content
            scale: 2
            RectTransform: {anchor: left, size: [500, 50]}
            children: [{name: Group, position: [100, 0], scale: 3, children: [{name: Target, position: [50, 0]}]}]
)");
  ScrollView& view = *Find<ScrollView>("View");
  // The target is (100 + 3 * 50) * 2 = 500 from the content's left edge. Centring it in a view 400
  // wide scrolls by 300 of the 600 that overflow.
  EXPECT_NEAR(CalculateHorizontalNormalizedPos(view, Find("Target")), 0.5, 1e-3);
  // The content is 100 high in a view of 200, so there is nothing to scroll and the result is 0.
  EXPECT_EQ(CalculateVerticalNormalizedPos(view, Find("Target")), 0);
  ScrollHorizontalTo(view, Find("Target"), 0.25F);
  // A quarter across a view 400 wide is 100 from its left edge, or -100 from its centre.
  EXPECT_THAT(view.GetTransform().ToLocal(Find("Target")->transform.Position()), IsAt(-100, 0));

  // The point lies far beyond the content, so the scroll stops at the end, 1.
  DoScrollHorizontalTo(view, Vec2(5000, 0), 1, false);
  Wait(1);
  EXPECT_NEAR(view.NormalizedPosition(Axis::Horizontal), 1, 1e-3);
  EXPECT_THAT([&] { ScrollHorizontalTo(view, Find("View")); },
              testing::ThrowsMessage<ArgumentError>("Target is not inside content"));
}

TEST_F(ExtensionTest, PointsKeepTheirPlaceBetweenCanvases) {
  LoadScene(R"(
objects:
  - {name: Camera, position: [10, 0], Camera: {}}
  - {name: Stage, Canvas: {mode: Camera, camera: Camera}}
  - {name: Hud, Canvas: {}, children: [{name: Coin, RectTransform: {position: [100, -200]}}]}
)");
  Step();
  using namespace Norvo::Extensions::RectTransformExtension;
  const RectTransform& coin = *Find<RectTransform>("Coin");
  // Coin is (100, -200) from the screen centre, and 100 canvas units make one world unit here.
  // Seen from the camera at x = 10, that is (11, -2).
  EXPECT_THAT(CanvasExtension::TransformWorldPoint(*Find<Canvas>("Stage"), coin), IsAt(11, -2));
  EXPECT_THAT(ViewportPointToLocalPoint(coin, {0.5F, 0.5F}, GetCanvasRenderMode(coin), Find<Camera>("Camera")),
              IsAt(-100, 200));
  EXPECT_THAT([&] { ScreenPointToLocalPoint(coin, {}, RenderMode::World, nullptr); },
              testing::ThrowsMessage<NotSupportedError>("Cannot support RenderMode: World"));
}

TEST_F(ExtensionTest, PlainCountsTakeScaledTimeAndFormattedOnesUnscaled) {
  LoadScene("objects: [{name: Plain, Text: {}}, {name: Formatted, Text: {}}]");
  Time::SetScale(0.5F);
  // At half speed this one-second count is only halfway after a second. The end value is one that
  // a float cannot hold, so the last check needs exact arithmetic.
  TextRendererExtension::DoTextNumber(*Find<Text>("Plain"), 0, 2'000'000'001, 1);
  TextRendererExtension::DoTextNumber(*Find<Text>("Formatted"), "{0} coins", 0, 7, 2);
  Wait(1);
  EXPECT_THAT(Find<Text>("Plain")->GetText(), testing::MatchesRegex("1000000..."));
  // Unscaled time has reached half of the two seconds, and 3.5 is shown as 3.
  EXPECT_EQ(Find<Text>("Formatted")->GetText(), "3 coins");
  Wait(1);
  EXPECT_EQ(Find<Text>("Plain")->GetText(), "2000000001");
}

TEST_F(ExtensionTest, AnimationWatcherReportsTheTimeLeft) {
  LoadScene("objects: [{name: Door, Animator: {clips: {Open: {length: 1}}, layers: [{state: Open}]}}]");
  Animator& door = *Find<Animator>("Door");
  std::vector<float> left;
  AnimatorExtension::OnFinishAnimation(door, door, "Open", 2, 0.5F, [&](float seconds) { left.push_back(seconds); });
  Wait(0.4);
  EXPECT_FALSE(AnimatorExtension::IsAnimationFinished(door, "Open", 0.5F));
  EXPECT_THAT(left, testing::IsEmpty());
  Wait(1);
  // The callback runs once, just after the mark of 0.5, and gets 2 less the time gone by then,
  // about 0.52.
  EXPECT_THAT(left, testing::ElementsAre(testing::FloatNear(1.48F, 0.03F)));
}

TEST_F(ExtensionTest, WeeksStartOnSundayAndDaysAtMidnight) {
  using namespace DateTimeExtension;
  EXPECT_EQ(GetWeekOfYear({2026, 1, 3}), 1);
  // The week holding January 1 is week 1, however short. The 3rd is a Saturday, so Sunday the 4th
  // already opens week 2.
  EXPECT_EQ(GetWeekOfYear({2026, 1, 4}), 2);
  EXPECT_EQ(GetWeekOfYear({2026, 12, 31}), 53);
  // Counting from Monday, this Sunday ends its week, so the start is six days back, in the
  // previous year, with the hour dropped.
  EXPECT_EQ(GetStartOfWeek({2026, 1, 4, 15}, std::chrono::Monday), DateTime(2025, 12, 29));
  EXPECT_TRUE(IsToday(DateTime::Now().ToString(DateTime::Pattern::Date)));
  EXPECT_FALSE(IsToday(DateTime::Today() - std::chrono::seconds(1)));
}

TEST_F(ExtensionTest, CurvesAndAnglesHaveTheirShapes) {
  using namespace Norvo::Extension::AnimationCurveExtension;
  // Halfway values of 0.75 and 0.25 are those of a quadratic ease. A true sine would give about
  // 0.71 and 0.29.
  EXPECT_NEAR(OutSine(0, 0, 1, 1).Evaluate(0.5F), 0.75, 1e-4);
  EXPECT_NEAR(InSine(0, 0, 1, 1).Evaluate(0.5F), 0.25, 1e-4);
  // Both keys are at time 1, so there is no span to divide by, and the first value holds even
  // later.
  EXPECT_EQ(InSine(1, 3, 1, 9).Evaluate(2), 3);
  const Quat held = QuaternionExtension::ClampAroundAxisZ(RotationZ(120), -30, 90);
  EXPECT_THAT(glm::normalize(held) * Vec3(1, 0, 0), IsAt(0, 1));
  // The line runs through (0, 1) along the diagonal, and (2, 3) is its nearest point to (0, 5).
  // The direction needs neither unit length nor a particular sign.
  EXPECT_THAT(Vector3Extension::ProjectPointOnDirection({0, 5, 0}, {0, 1, 0}, {-3, -3, 0}), IsAt(2, 3));
}

}  // namespace
}  // namespace rq

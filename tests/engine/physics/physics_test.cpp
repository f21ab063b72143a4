/*
 * Tests 2D physics through whole scenes: each test loads objects from YAML, lets time pass with
 * Wait, and then reads what was met or where things came to rest. Contacts are observed through
 * Dart, which moves its transform by script and lists the names of the colliders it is told about.
 * The first two tests need no time to pass, because they query the colliders directly. The last
 * two move rigid bodies by forces and springs instead of by script.
 */
#include <string>
#include <vector>

#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "support/engine_test.h"

namespace rq {
namespace {

using testing::ElementsAre;

constexpr float kNear = 1e-3F;

/// Flies by script and notes what it meets.
class Dart final : public Component, public TriggerHandler {
 public:
  // Lets a scene give the velocity, as in "Dart: {velocity: [0, 400]}"; without it the dart stays
  // where it is.
  void Describe(Fields& fields) override { fields("velocity", velocity); }

  Vec2 velocity{0};
  std::vector<std::string> met;
  // An optional reaction, run after the name is noted, so a handler that destroys the other object
  // loses nothing from the list.
  std::function<void(Collider2D&)> onContact;

 private:
  void Update() override { GetTransform().SetPosition(Vec2(GetTransform().Position()) + velocity * Time::Delta()); }

  void OnTriggerEnter(Collider2D& other) override {
    met.push_back(other.Object().name);
    if (onContact) onContact(other);
  }
};

class PhysicsTest : public EngineTest {
 protected:
  void SetUp() override {
    // The type has to be registered before a scene that names Dart is loaded.
    Launch([] { Types::Register<Dart>("Dart"); });
  }

  // Keeps the order of the answer, which some tests check.
  static std::vector<std::string> Names(const std::vector<Ref<Collider2D>>& colliders) {
    std::vector<std::string> names;
    for (const auto collider : colliders) names.push_back(collider->Object().name);
    return names;
  }
};

TEST_F(PhysicsTest, CollidersFollowTheirTransformsAtOnce) {
  LoadScene(R"(
objects:
  - name: Arm
    rotation: 90
    scale: 2
    children: [{name: Box, position: [1, 0], BoxCollider2D: {size: [1, 0.2], offset: [0.5, 0]}}]
  - {name: Ball, position: [10, 0], scale: [-3, 1], CircleCollider2D: {radius: 1}}
  - name: Cup
    position: [20, 0]
    PolygonCollider2D: {points: [[0, 0], [0, 3], [1, 3], [1, 1], [2, 1], [2, 3], [3, 3], [3, 0]]}
)");
  // Box spans 2 to 4 up the y axis once Arm has turned and doubled it, so a probe of radius 0.1
  // touches it from 4.05 but not from 4.15. Ball takes its larger factor without the sign, so its
  // radius is 3. Cup is hollow: (21.5, 2) lies in the gap between its arms.
  const struct {
    Vec2 point;
    std::vector<std::string> found;
  } cases[] = {{{0, 4.05F}, {"Box"}},    {{0, 4.15F}, {}},        {{0.35F, 3}, {}},      {{0, 1.8F}, {}},
               {{10, 3.05F}, {"Ball"}},  {{12.5F, 2.5F}, {}},     {{20.5F, 2}, {"Cup"}}, {{21.5F, 2}, {}},
               {{22.5F, 2.5F}, {"Cup"}}, {{21.5F, 0.5F}, {"Cup"}}};
  for (const auto& [point, found] : cases) {
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll(point, 0.1F)), found) << point.x << ", " << point.y;
  }

  // Turned back, Box spans 2 to 4 along the x axis. No time passes before the query, so the
  // collider must follow at once.
  Find("Arm")->transform.SetLocalAngle(0);
  EXPECT_TRUE(Physics2D::OverlapCircle({3, 0}, 0.1F));
  Find("Arm")->SetActive(false);
  EXPECT_FALSE(Physics2D::OverlapCircle({3, 0}, 0.1F));
}

TEST_F(PhysicsTest, QueriesKeepToTheirLayersAndAnswerNearestFirst) {
  LoadScene(R"(
objects:
  - {name: Far, position: [9, 0], layer: Border, BoxCollider2D: {size: [1, 40]}}
  - {name: Near, position: [4, 0, 1], layer: Border, BoxCollider2D: {size: [1, 40]}}
  - {name: Crate, position: [2, 2, -1], BoxCollider2D: {}}
)");
  const LayerMask border = LayerMask::Of("Border");
  // The answer is in order of z, not of the scene: Crate at -1, Far at 0, Near at 1.
  EXPECT_THAT(Names(Physics2D::OverlapBoxAll({0, 0}, {30, 0.1F}, 45)), ElementsAre("Crate", "Far", "Near"));
  EXPECT_THAT(Names(Physics2D::OverlapBoxAll({0, 0}, {10, 10}, 0, border)), ElementsAre("Near"));

  // The direction's length does not count, only the distance of 200. The circle's centre stops 0.5
  // short of Near's face at x = 3.5, at (3, 3), and passes Crate, which is on another layer.
  const auto hit = Physics2D::CircleCast({0, 0}, 0.5F, {7, 7}, 200, border);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->Object().name, "Near");
  EXPECT_NEAR(distance(hit->centroid, Vec2(3, 3)), 0, kNear);
  EXPECT_NEAR(distance(hit->point, Vec2(3.5F, 3)), 0, kNear);
  EXPECT_NEAR(distance(hit->normal, Vec2(-1, 0)), 0, kNear);
  // The way to the contact is 3 * sqrt(2), about 4.24, so a cast of 4.2 just misses it.
  EXPECT_FALSE(Physics2D::CircleCast({0, 0}, 0.5F, {1, 1}, 4.2F, border));
  EXPECT_FALSE(Physics2D::CircleCast({0, 0}, 0.5F, {-1, 1}, 200, border));
}

TEST_F(PhysicsTest, ContactIsReportedOnceAndAgainAfterBeingSwitchedOn) {
  LoadScene(R"(
objects:
  - name: Player
    Dart: {}
    Rigidbody2D: {isKinematic: true}
    children: [{name: Hitbox, CircleCollider2D: {}}, {name: Own, position: [0.5, 0], CircleCollider2D: {}}]
  - {name: Trap, position: [-0.9, 0], BoxCollider2D: {}, Dart: {}}
)");
  Wait(0.5);
  // The handler sits on Player while the colliders sit on its children. Hitbox and Own belong to
  // one body, so they do not report each other.
  EXPECT_THAT(Find<Dart>("Player")->met, ElementsAre("Trap"));
  // The other side is told of the collider that touched it, the child Hitbox, and not of Player.
  EXPECT_THAT(Find<Dart>("Trap")->met, ElementsAre("Hitbox"));

  Find<Collider2D>("Hitbox")->SetEnabled(false);
  Find<Collider2D>("Hitbox")->SetEnabled(true);
  Wait(0.5);
  EXPECT_THAT(Find<Dart>("Player")->met, ElementsAre("Trap", "Trap"));
}

TEST_F(PhysicsTest, FastDartMeetsEverythingOnItsWayInOrder) {
  LoadScene(R"(
objects:
  - {name: Third, position: [0, 3], BoxCollider2D: {size: [2, 0.02]}}
  - {name: First, position: [0, 1], CircleCollider2D: {radius: 0.05}}
  - {name: Aside, position: [0.3, 1.5], CircleCollider2D: {radius: 0.05}}
  - {name: Second, position: [0, 2], BoxCollider2D: {size: 0.05}}
  - {name: Knife, Dart: {velocity: [0, 400]}, BoxCollider2D: {size: 0.1}}
  - {name: Jumper, Dart: {velocity: [0, 400]}, position: [0.8, 0], BoxCollider2D: {size: 0.1, continuous: false}}
)");
  Wait(0.5);
  // The scene lists Third before First, so this order can only come from the path. Aside lies 0.2
  // clear of it.
  EXPECT_THAT(Find<Dart>("Knife")->met, ElementsAre("First", "Second", "Third"));
  // Third is wide enough to lie in Jumper's way too, but a collider that is not continuous is only
  // tested where it lands.
  EXPECT_THAT(Find<Dart>("Jumper")->met, ElementsAre());
}

TEST_F(PhysicsTest, DartThatBouncesOffThinWallsStaysBetweenThem) {
  LoadScene(R"(
objects:
  - {name: Left, position: [-3, 0], BoxCollider2D: {size: [0.02, 9]}}
  - {name: Right, position: [3, 0], BoxCollider2D: {size: [0.02, 9]}}
  - {name: Knife, Dart: {velocity: [47, 0]}, CircleCollider2D: {radius: 0.05}}
)");
  const auto knife = Find<Dart>("Knife");
  // Turning round at each contact keeps the knife between the walls only if no contact is missed.
  knife->onContact = [=](Collider2D&) { knife->velocity *= -1; };
  for (const float scale : {1.0F, 3.0F}) {
    Time::SetScale(scale);
    Wait(10);
    EXPECT_LT(std::abs(knife->GetTransform().Position().x), 6);
  }
  // Contacts are 5.88 apart, so at speed 47 there are about 8 a second, and 20 seconds give about
  // 160.
  EXPECT_GT(knife->met.size(), 150);
  // No name comes twice in a row, so each wall is reported once for each bounce.
  EXPECT_EQ(std::ranges::adjacent_find(knife->met), knife->met.end());
}

TEST_F(PhysicsTest, HandlersMaySwitchOffAndDestroyColliders) {
  LoadScene(R"(
objects:
  - {name: Knife, Dart: {}, BoxCollider2D: {size: [9, 1]}}
  - {name: A, position: [-3, 0], BoxCollider2D: {}}
  - {name: B, position: [-1, 0], BoxCollider2D: {}}
  - {name: C, position: [1, 0], BoxCollider2D: {}}
  - {name: D, position: [3, 0], BoxCollider2D: {}}
)");
  std::vector<std::string> met;
  // Knife overlaps all four from the start. Meeting A switches B off before its turn, and meeting
  // C destroys Knife itself, so neither B nor D may be reported.
  Find<Dart>("Knife")->onContact = [&](Collider2D& other) {
    met.push_back(other.Object().name);
    other.Object().DestroyImmediate();
    if (met.size() == 1) Find<Collider2D>("B")->SetEnabled(false);
    if (met.size() == 2) Find("Knife")->DestroyImmediate();
  };
  Wait(0.2);
  EXPECT_THAT(met, ElementsAre("A", "C"));
}

TEST_F(PhysicsTest, BodiesFallOntoSolidsAndAnswerToForces) {
  LoadScene(R"(
objects:
  - {name: Floor, BoxCollider2D: {size: [9, 1], isTrigger: false}}
  - {name: Flat, scale: 0, BoxCollider2D: {isTrigger: false}}
  - {name: Crate, position: [0, 3, 7], Rigidbody2D: {}, BoxCollider2D: {isTrigger: false}}
  - {name: Puck, position: [20, 0], Rigidbody2D: {gravityScale: 0, mass: 2}}
  - {name: Wheel, rotation: 10, Rigidbody2D: {isKinematic: true, velocity: [1, 0], angularVelocity: 20}}
)");
  const auto puck = Find<Rigidbody2D>("Puck");
  puck->AddForce({100, 0});
  puck->AddForce({0, 6}, ForceMode::Impulse);
  Find<Rigidbody2D>("Wheel")->AddForce({0, 6}, ForceMode::Impulse);
  Wait(3);
  EXPECT_NEAR(distance(Find("Crate")->transform.Position(), Vec3(0, 1, 7)), 0, 0.03);
  // The force acts for one step: 100 / 2 * 0.02 = 1. The impulse acts at once: 6 / 2 = 3.
  EXPECT_NEAR(distance(puck->velocity, Vec2(1, 3)), 0, kNear);
  EXPECT_NEAR(distance(Find<Rigidbody2D>("Wheel")->Position(), Vec2(3, 0)), 0, 0.03);
  // A kinematic body ignores the impulse and keeps its own speeds: 10 + 20 * 3 = 70 degrees, and 3
  // units along x.
  EXPECT_NEAR(Find("Wheel")->transform.Angle(), 70, 0.5);
}

TEST_F(PhysicsTest, SpringPullsAReleasedPadBackPastItsAnchorAndToRest) {
  LoadScene(R"(
objects:
  - {name: Barrel, position: [1, -3]}
  - {name: Pad, Rigidbody2D: {isKinematic: true, gravityScale: 0}, SpringJoint2D: {connectedTo: Barrel}}
)");
  const auto pad = Find<Rigidbody2D>("Pad");
  pad->SetPosition({1, -4});
  Wait(0.5);
  // While the pad is kinematic the spring does not move it, though it is a unit away from its
  // anchor.
  EXPECT_EQ(pad->Position(), Vec2(1, -4));

  pad->isKinematic = false;
  // Passing -2.95 means that the pad has swung beyond the anchor at -3; the check after the wait
  // is that it then settles there.
  EXPECT_TRUE(WaitUntil([&] { return pad->Position().y > -2.95F; }, 0.3));
  Wait(1.5);
  EXPECT_NEAR(distance(pad->Position(), Vec2(1, -3)), 0, 0.02);
}

}  // namespace
}  // namespace rq

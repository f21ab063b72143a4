/*
 * Drives an Animator on an object Box, whose clips move a child called Lid, and checks what the
 * pair shows after given times. Each test uses the scene that SetUp loads, except the last, which
 * loads a canvas of its own. Most tests choose a state, let frames pass and then read transforms
 * and sprites. Expected positions and angles are a rest value plus the clip's value.
 */
#include "engine/animation/animator.h"

#include "base/errors.h"
#include "engine/gui/canvas_group.h"
#include "engine/gui/rect_transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/instantiate.h"
#include "support/engine_test.h"

namespace rq {
namespace {

class AnimatorTest : public EngineTest {
 protected:
  void SetUp() override {
    Launch();
    LoadScene(R"(
objects:
  - name: Box
    Animator:
      clips:
        Open: {length: 1, Lid.y: {0: 0, 1: 4, linear: true}, Lid.alpha: {0: 0, 1: 1, linear: true}}
        Idle: {length: 1, Lid.y: 4, Lid.picture: sprites/ui/glow.svg}
        Fill: {length: 5, scaleX: {0: 0, 5: 1, linear: true}}
        Tilt: {length: 1, Lid.rotation: 40}
      states: {Idle: {loop: true}, Fill: {time: progress}}
      transitions: [{from: Open, to: Idle}, {from: Idle, trigger: fill, to: Fill, seconds: 0.5}]
      layers: [{state: Open}, {state: Tilt, weight: 0}]
    children:
      - {name: Lid, position: [1, 10], rotation: 5, SpriteRenderer: {sprite: sprites/ui/circle.svg}})");
    animator = Find<Animator>("Box");
    lid = Find<SpriteRenderer>("Lid");
  }

  Ref<Animator> animator;
  Ref<SpriteRenderer> lid;
};

TEST_F(AnimatorTest, AtSpeedZeroItHoldsTheNormalisedTimeThatItIsGiven) {
  animator->speed = 0;
  animator->Play("Open", 0.25F);
  animator->Advance(0);
  // A quarter of the way from 0 to 4 is 1, added to the resting y of 10.
  EXPECT_EQ(lid->GetTransform().LocalPosition(), Vec3(1, 11, 0));
  EXPECT_FLOAT_EQ(lid->color.a, 0.25F);

  lid->GetTransform().SetLocalScale(Vec3(3));
  Wait(2);
  EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.25F);
  EXPECT_EQ(lid->GetTransform().LocalScale(), Vec3(3)) << "what no clip animates is left alone";
}

TEST_F(AnimatorTest, TransitionsFollowTheEndOfAClipAndATriggerThatWaitsForThem) {
  animator->SetTrigger("fill");
  animator->ResetTrigger("fill");
  Wait(3.5);
  EXPECT_EQ(animator->State(), "Idle");
  // Open takes the first second, so Idle has run 2.5 passes of one second. The normalised time
  // keeps counting past 1 in a loop.
  EXPECT_NEAR(animator->NormalizedTime(), 2.5, 0.05);
  EXPECT_EQ(lid->sprite->Name(), "glow");

  animator->Play("Open");
  // Open has no transition for this trigger, so it stays set until Idle is entered at 1 s and is
  // used there.
  animator->SetTrigger("fill");
  Wait(1.25);
  EXPECT_EQ(animator->State(), "Fill");
  EXPECT_TRUE(animator->IsInTransition());
  // The half-second blend began at 1 s and is half done. Fill does not animate Lid.y, so the blend
  // runs from 14 to the resting 10.
  EXPECT_NEAR(lid->GetTransform().LocalPosition().y, 12, 0.6);
  Wait(0.5);
  EXPECT_FALSE(animator->IsInTransition());
  EXPECT_EQ(lid->sprite->Name(), "circle");

  animator->Play("Idle");
  Step(2);
  EXPECT_EQ(animator->State(), "Idle") << "the trigger was used up";
}

TEST_F(AnimatorTest, AParameterDrivesAStateAndAWeightBlendsALayer) {
  animator->Play("Fill");
  animator->SetFloat("progress", 0.3F);
  animator->SetLayerWeight(1, 0.25F);
  Wait(1);
  // The parameter replaces the clock: 0.3 of the 5 s clip is 1.5 s, where scaleX is 0.3.
  EXPECT_FLOAT_EQ(animator->GetTransform().LocalScale().x, 0.3F);
  // Layer 1 adds a quarter of Tilt's 40 degrees to the resting 5.
  EXPECT_FLOAT_EQ(lid->GetTransform().LocalAngle(), 15);
}

TEST_F(AnimatorTest, ACloneMovesItsOwnObjectsAndOutlivesThem) {
  const Ref<Animator> clone = Instantiate(animator);
  animator->SetEnabled(false);
  Wait(2);
  EXPECT_EQ(lid->GetTransform().LocalPosition().y, 10);
  EXPECT_EQ(clone->Object().Child(0)->transform.LocalPosition().y, 14);

  // The clone goes on animating after the object that its clips name is gone, and the steps must
  // pass without an error.
  Destroy(clone->Object().Child(0));
  Step(3);
}

TEST_F(AnimatorTest, RefusesWhatItLacks) {
  EXPECT_THROW(animator->Play("Close"), ArgumentError);
  EXPECT_THROW(animator->SetFloat("volume", 1), ArgumentError);
  EXPECT_THROW(animator->SetTrigger("hit"), ArgumentError);
  EXPECT_THROW(animator->State(2), OutOfRangeError);
}

TEST_F(AnimatorTest, OnACanvasItMovesTheAnchoredPositionAndFadesTheGroup) {
  LoadScene(R"(
objects:
  - name: Canvas
    Canvas: {}
    children:
      - name: Window
        RectTransform: {position: [20, 30]}
        CanvasGroup: {}
        Animator: {clips: {Away: {length: 1, y: -100, alpha: 0.5}}, layers: [{state: Away}]})");
  Step(3);
  EXPECT_EQ(Find<RectTransform>("Window")->AnchoredPosition(), Vec2(20, -70));
  EXPECT_EQ(Find<CanvasGroup>("Window")->alpha, 0.5F);
}

}  // namespace
}  // namespace rq

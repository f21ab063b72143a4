/*
 * Checks the easing curves by themselves, then tweens, sequences and the TweenAnimation component
 * on a running engine. The fixture makes one object and a list of notes. Tests start tweens on the
 * object, step the engine sixty frames to the second, and read the position together with the
 * notes that the completion callbacks left. The tweens in most tests are linear, so an expected
 * position is simply the fraction of time that has passed.
 */
#include <string>
#include <vector>

#include "base/errors.h"
#include "engine/animation/tween_animation.h"
#include "engine/animation/tweens.h"
#include "support/engine_test.h"

namespace rq {
namespace {

using testing::ElementsAre;

constexpr float kNear = 1e-3F;

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
  for (const Ease ease : EnumValues<Ease>()) {
    float last = 0;
    for (int i = 0; i <= 1000; ++i) {
      const float value = Eased(ease, static_cast<float>(i) / 1000);
      // Starting from 0, a thousand steps may each change the value by 0.02 at most. The first
      // round also proves that the curve begins at 0.
      ASSERT_NEAR(value, last, 0.02) << EnumName(ease) << " at " << i;
      last = value;
    }
    EXPECT_EQ(last, 1) << EnumName(ease);
  }
}

TEST(EaseTest, EachFamilyHasItsShape) {
  EXPECT_NEAR(Eased(Ease::InSine, 0.5F), 0.2929, kNear);
  EXPECT_NEAR(Eased(Ease::OutQuad, 0.5F), 0.75, kNear);
  EXPECT_NEAR(Eased(Ease::InOutCubic, 0.25F), 0.0625, kNear);
  // This is the peak, where the value has gone past its target by a tenth.
  EXPECT_NEAR(Eased(Ease::OutBack, 0.58F), 1.1, kNear);
  // The lowest point between the first touch of 1 and the second, a quarter short of the target.
  EXPECT_NEAR(Eased(Ease::OutBounce, 1.5F / 2.75F), 0.75, kNear);
}

class TweenTest : public EngineTest {
 protected:
  void SetUp() override {
    Launch();
    object = GameObject::Create();
  }

  float X() const { return object->transform.LocalPosition().x; }
  Tween SlideTo(float x, float seconds) const { return Tweens::MoveX(object, x, seconds).SetEase(Ease::Linear); }
  // A tween of no length that sets nothing, used to place a bare callback in a sequence.
  Tween Call(Action action) const { return Tween(object, 0, nullptr).OnComplete(std::move(action)); }
  Action Note(std::string text) {
    return [this, text] { notes.push_back(text); };
  }

  Ref<GameObject> object;
  std::vector<std::string> notes;
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactlyOnTime) {
  const Tween tween = SlideTo(0.7F, 1).SetDelay(0.5F).OnComplete(Note("done"));
  Wait(0.25);
  // The object moves during the delay. Halfway from -0.3 to 0.7 is 0.2, whereas a start read at
  // creation would give 0.35.
  object->transform.SetPosition(Vec2(-0.3F, 5));
  Wait(0.75);
  EXPECT_NEAR(X(), 0.2, kNear);
  // One second has passed and the tween ends at 1.5 s, thirty steps on. It must still play after
  // 29 of them and be over after the next.
  Step(29);
  EXPECT_TRUE(tween.IsPlaying());
  Step();
  EXPECT_EQ(object->transform.Position(), Vec3(0.7F, 5, 0));
  EXPECT_FALSE(tween.IsActive());
  Step(3);
  EXPECT_THAT(notes, ElementsAre("done"));
}

TEST_F(TweenTest, FollowsItsClockItsCurveAndPauses) {
  float real = 0;
  Time::SetScale(0);
  const Tween scaled = SlideTo(1, 1);
  Tweens::Value(object, 0, 10, 1, [&](float value) { real = value; }).SetEase(Curve::Linear(0, 0, 1, 3)).SetUnscaled();
  Wait(0.5);
  EXPECT_EQ(X(), 0);
  // The curve has reached 1.5 at half time, and 1.5 times 10 is 15: a curve may carry the value
  // beyond its end.
  EXPECT_NEAR(real, 15, kNear);

  Time::SetScale(2);
  scaled.Pause();
  Wait(1);
  scaled.Play();
  // At double speed a quarter of a second covers half of the slide. The second spent paused adds
  // nothing.
  Wait(0.25);
  EXPECT_NEAR(X(), 0.5, kNear);
}

TEST_F(TweenTest, EndsWithoutCompletingWhenKilledOrphanedOrFailing) {
  const auto other = GameObject::Create();
  const Tween killed = SlideTo(1, 1).OnComplete(Note("killed"));
  const Tween orphaned = Tweens::Scale(other, 2, 1).OnComplete(Note("orphaned"));
  // An exception from the setter is logged and ends that tween alone, without its completion
  // callback.
  const Tween failing = Tweens::Value(other, 0, 1, 0.1F, [](float) { throw Error("boom"); }).OnComplete(Note("failed"));
  Wait(0.5);
  EXPECT_FALSE(failing.IsActive());
  EXPECT_THAT(log.Take(Log::Level::Exception), ElementsAre("boom"));

  Tweens::Kill(object);
  EXPECT_FALSE(killed.KeepWaiting());
  EXPECT_TRUE(orphaned.KeepWaiting());
  Destroy(other);
  Wait(1);
  EXPECT_FALSE(orphaned.KeepWaiting());
  // Killing leaves the object where the slide had brought it, neither at the start nor at the end.
  EXPECT_NEAR(X(), 0.5, kNear);
  EXPECT_THAT(notes, ElementsAre());
}

TEST_F(TweenTest, SequencePlaysInOrderEvenWithinOneFrame) {
  const auto build = [&] {
    return Sequence(object)
        .Append(SlideTo(2, 1).OnComplete(Note("out")))
        .AppendInterval(0.5F)
        .Append(Call(Note("turn")))
        .Append(SlideTo(-2, 1))
        .Insert(0.5F, Tweens::Rotate(object, 720, 0.25F).OnComplete(Note("spun")))
        .OnComplete(Note("end"));
  };
  build();
  Wait(2);
  // The way back starts at 1.5 s from 2, and half of it leads to 0. It has to read its start when
  // its turn comes, not when it is built.
  EXPECT_NEAR(X(), 0, kNear);
  Wait(0.5);
  EXPECT_EQ(X(), -2);
  EXPECT_EQ(object->transform.LocalAngle(), 720);
  EXPECT_THAT(std::exchange(notes, {}), ElementsAre("spun", "out", "turn", "end"));

  // One step far longer than the whole sequence must still run every part and callback, and the
  // last slide must win.
  build().Advance(9);
  EXPECT_EQ(X(), -2);
  EXPECT_THAT(notes, testing::UnorderedElementsAre("spun", "out", "turn", "end"));
  // Whatever followed a part that loops forever would never be reached, so such a part is refused.
  EXPECT_THROW(Sequence(object).Append(SlideTo(0, 1).SetLoops(Tween::kForever)), ArgumentError);
}

TEST_F(TweenTest, SequenceKilledFromWithinGoesNoFurther) {
  const Sequence sequence(object);
  // The slide has no length and would finish in the same frame, so X staying 0 proves that the
  // kill takes effect at once.
  sequence.Append(Call([=] { sequence.Kill(); })).Append(SlideTo(1, 0)).OnComplete(Note("end"));
  Step(2);
  EXPECT_EQ(X(), 0);
  EXPECT_THAT(notes, ElementsAre());
}

TEST_F(TweenTest, LoopsJumpBackOrPlayBackwards) {
  const struct {
    // The slide from 0 to 4 takes 2 s. At 2.25 s a quarter of a second of the second cycle has
    // passed, worth 0.5: counted from 0 when restarting, back from 4 when playing backwards.
    LoopType type;
    float inSecondCycle, atEnd;
  } cases[] = {{LoopType::Restart, 0.5F, 4}, {LoopType::Yoyo, 3.5F, 0}};
  for (const auto& [type, inSecondCycle, atEnd] : cases) {
    for (const bool inParts : {false, true}) {
      SCOPED_TRACE(EnumName(type) + (inParts ? " in parts" : ""));
      object->transform.SetPosition(Vec2(0));
      const Tween tween = inParts ? Sequence(object).Append(SlideTo(2, 1)).Append(SlideTo(4, 1)) : SlideTo(4, 2);
      tween.SetLoops(2, type);
      Wait(2.25);
      EXPECT_NEAR(X(), inSecondCycle, kNear);
      Wait(1.75);
      EXPECT_EQ(X(), atEnd);
      EXPECT_FALSE(tween.IsActive());
    }
  }
}

TEST_F(TweenTest, ShakeStaysWithinItsStrengthAndComesHome) {
  object->transform.SetPosition(Vec3(3, 4, 5));
  const Tween shake = Tweens::ShakePosition(object, 1, {.strength = 0.2F, .vibrato = 50});
  float furthest = 0;
  // Measured after every step until the shake ends, so that no single frame may stray too far.
  for (; shake.IsActive(); Step()) furthest = std::max(furthest, distance(object->transform.Position(), Vec3(3, 4, 5)));
  EXPECT_GT(furthest, 0.1);
  EXPECT_LE(furthest, 0.2 + kNear);
  EXPECT_NEAR(distance(object->transform.Position(), Vec3(3, 4, 5)), 0, kNear);
}

TEST_F(TweenTest, ComponentPlaysAboutTheRestPose) {
  LoadScene(R"(
objects:
  - {name: Lamp, rotation: 10, TweenAnimation: {rotate: 6, way: Around, duration: 1, loop: Yoyo, phase: 1}}
  - name: Badge
    position: [1, 1]
    scale: 2
    TweenAnimation:
      {scale: 0, move: [0, 4], way: From, delay: 0.5, duration: 0.5, onComplete: [{target: Shine, call: SetActive, with: true}]}
  - {name: Shine, active: false}
)");
  const Transform& lamp = Find("Lamp")->transform;
  const Transform& badge = Find("Badge")->transform;
  // Around swings by 6 to both sides of the resting 10, from 4 to 16, and phase 1 starts at the
  // far end.
  EXPECT_NEAR(lamp.LocalAngle(), 16, kNear);
  // From shows the starting pose at once, even while the delay is still running: scale 0 and four
  // above the resting y of 1.
  EXPECT_EQ(badge.LocalScale(), Vec3(0));
  EXPECT_NEAR(badge.Position().y, 5, kNear);
  Wait(1);
  EXPECT_NEAR(lamp.LocalAngle(), 4, kNear);
  EXPECT_EQ(badge.LocalScale(), Vec3(2));
  EXPECT_NEAR(badge.Position().y, 1, kNear);
  EXPECT_TRUE(Find("Shine")->IsActive());

  // Each spell of 0.75 s ends a quarter of a second into the movement, after the delay of 0.5 s,
  // so the first activation is cut off halfway. Taking that half-grown pose as the new rest would
  // leave the badge too small.
  for (const bool active : {false, true, false, true}) {
    Find("Badge")->SetActive(active);
    Wait(0.75);
  }
  Wait(0.25);
  EXPECT_EQ(badge.LocalScale(), Vec3(2)) << "being cut short must not move its rest";
  EXPECT_NEAR(badge.Position().y, 1, kNear);
}

TEST_F(TweenTest, ComponentWaitsForPlayAndResumesAfterPause) {
  LoadScene("objects: [{name: Dish, TweenAnimation: {scale: 3, duration: 1, loop: Restart, autoPlay: false}}]");
  const auto pulse = Find<TweenAnimation>("Dish");
  const auto scaleAfter = [&](double seconds) {
    Wait(seconds);
    return pulse->GetTransform().LocalScale().x;
  };
  EXPECT_EQ(scaleAfter(0.25), 1);
  pulse->Play();
  // A quarter of the way from 1 to 3. The pause below holds that value, and Play goes on from it
  // to 2.
  EXPECT_NEAR(scaleAfter(0.25), 1.5, kNear);
  pulse->Pause();
  EXPECT_NEAR(scaleAfter(0.25), 1.5, kNear);
  pulse->Play();
  EXPECT_NEAR(scaleAfter(0.25), 2, kNear);
  pulse->Stop();
  // Stop goes back to the resting scale, where Pause would stay.
  EXPECT_EQ(scaleAfter(0.25), 1);
}

}  // namespace
}  // namespace rq

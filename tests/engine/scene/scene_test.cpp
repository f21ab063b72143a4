/*
 * Checks the life of objects and their components: the order of hooks, destruction, parenting,
 * clocks, scene loads and timelines. Probes and timelines append what happens to one shared trace,
 * which a test takes and empties, so each comparison covers only what came since the last. The
 * tests drive time themselves through steps and waits, which makes the frame in which something
 * happens exact. Failures inside hooks and timelines are expected in the log, and a test takes
 * them from there.
 */
#include "base/errors.h"
#include "base/scope_exit.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/timeline_runner.h"
#include "support/engine_test.h"

namespace rq {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> trace;

// Leaves the trace empty, so a call whose result is dropped clears away the notes of the setup.
std::vector<std::string> TakeTrace() { return std::exchange(trace, {}); }

/// Notes its hooks as "name.Hook", and runs `onUpdate` in each frame.
class Probe : public Component {
 public:
  std::function<void()> onUpdate;
  // Runs after the hook has been noted, as do the other two, so the trace holds the hook even if
  // the callback throws or destroys the object.
  std::function<void()> onDisable;
  std::function<void()> onDestroy;

 private:
  void Note(const char* hook) const { trace.push_back(Object().name + '.' + hook); }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnPause(bool paused) override { Note(paused ? "Paused" : "Resumed"); }
  void OnQuit() override { Note("OnQuit"); }
  void Update() override {
    Note("Update");
    if (onUpdate) onUpdate();
  }
  void OnDisable() override {
    Note("OnDisable");
    if (onDisable) onDisable();
  }
  void OnDestroy() override {
    Note("OnDestroy");
    if (onDestroy) onDestroy();
  }
};

// A lower order goes first, so its hooks precede those of a plain Probe even when its object
// stands later in the scene.
class EarlyProbe final : public Probe {
  int ExecutionOrder() const override { return -1; }
};

class Quiet final : public Component {
 public:
  // Counts fixed steps and leaves the trace alone, which lets it own timelines without adding
  // notes.
  int steps = 0;

 private:
  void FixedUpdate() override { ++steps; }
};

class Scene : public EngineTest {
 protected:
  void SetUp() override {
    // A scene file can name a component only once its type is registered, so both are made known
    // at launch.
    Launch([] {
      Types::Register<Probe>("Probe");
      Types::Register<EarlyProbe>("EarlyProbe");
    });
  }

  static Ref<Quiet> NewOwner() { return GameObject::Create()->AddComponent<Quiet>(); }
};

TEST_F(Scene, HooksComeInOrderAndInactiveObjectsWakeWhenFirstActivated) {
  LoadScene("objects: [{name: A, Probe: , children: [{name: C, active: false, Probe: }]}, {name: B, EarlyProbe: }]");
  // All objects wake before the first is enabled, and Start waits for the next frame. C is
  // inactive and gets no hook yet.
  EXPECT_THAT(TakeTrace(), ElementsAre("B.Awake", "A.Awake", "B.OnEnable", "A.OnEnable"));
  Step();
  EXPECT_THAT(TakeTrace(), ElementsAre("B.Start", "A.Start", "B.Update", "A.Update", "B.LateUpdate", "A.LateUpdate"));

  Find("A")->SetActive(false);
  // C becomes active under a parent that isn't, so nothing happens to it until A returns. It then
  // wakes and is enabled within that call, without a frame in between.
  Find("C")->SetActive(true);
  Find<Probe>("B")->SetEnabled(false);
  Step();
  EXPECT_THAT(TakeTrace(), ElementsAre("A.OnDisable", "B.OnDisable"));
  Find("A")->SetActive(true);
  EXPECT_THAT(TakeTrace(), ElementsAre("C.Awake", "A.OnEnable", "C.OnEnable"));
}

TEST_F(Scene, DestructionWaitsForTheEndOfTheFrameAndLeavesNothingDangling) {
  LoadScene("objects: [{name: A, Probe: , children: [{name: B, Probe: }]}]");
  const auto child = Find<Probe>("B");
  Event<int> event;
  int heard = 0;
  event.Add(child, [&](int value) { heard += value; });
  // Destroy only marks A, so the event still reaches the child in this frame and both objects get
  // their remaining hooks. The exception ends this callback but not the frame.
  Find<Probe>("A")->onUpdate = [&] {
    Destroy(Find("A"));
    event.Invoke(1);
    throw Error("boom");
  };
  // Destroys the parent again while its destruction is under way; each hook must still come just
  // once.
  child->onDestroy = [parent = Find("A")] { parent->DestroyImmediate(); };
  TakeTrace();
  Step();

  EXPECT_THAT(TakeTrace(), ElementsAre("A.Start", "B.Start", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate",
                                       "A.OnDisable", "B.OnDisable", "A.OnDestroy", "B.OnDestroy"));
  EXPECT_THAT(log.TakeExceptions(), ElementsAre("boom"));
  NewOwner();  // Takes over the freed slots.
  // The listener's slot now belongs to another object, which must not be taken for it: the sum
  // stays 1 instead of becoming 11.
  event.Invoke(10);
  EXPECT_EQ(heard, 1);
  EXPECT_FALSE(child);
  EXPECT_THROW(child->Object(), NullReferenceError);
}

TEST_F(Scene, AnObjectThatLeavesItsParentAsTheSceneEndsStillEndsWithIt) {
  LoadScene("objects: [{name: A, Probe: , children: [{name: B, Probe: }]}]");
  for (const auto probe : {Find<Probe>("A"), Find<Probe>("B")}) {
    // Takes each object out of its parent in the middle of the teardown. The path /B instead of
    // /A/B shows that B had left A, and it must still be destroyed with the scene.
    probe->onDisable = [probe] { probe->Object().SetParent(nullptr); };
    probe->onDestroy = [probe] { trace.push_back(probe->Object().Path()); };
  }
  TakeTrace();
  LoadScene("objects: []");
  EXPECT_THAT(TakeTrace(), ElementsAre("A.OnDisable", "B.OnDisable", "A.OnDestroy", "/A", "B.OnDestroy", "/B"));
  EXPECT_EQ(World::ObjectCount(), 0);
}

TEST_F(Scene, WhatIsMovedIntoADyingObjectGetsItsLastHooks) {
  LoadScene("objects: [{name: A, Probe: }, {name: B, Probe: }]");
  GameObject& dying = *Find("A");
  // B arrives when A's own last hook is already running, so the teardown has to look for children
  // again after it.
  Find<Probe>("A")->onDestroy = [&] { Find("B")->SetParent(dying); };
  TakeTrace();
  dying.DestroyImmediate();
  EXPECT_THAT(TakeTrace(), ElementsAre("A.OnDisable", "A.OnDestroy", "B.OnDisable", "B.OnDestroy"));
}

TEST_F(Scene, CodeInADestroyedObjectMayFinish) {
  GameObject& object = *GameObject::Create("A", GameObject::Create("Parent"));
  object.DestroyImmediate();
  // These calls through a reference to the destroyed object must do no harm: it stays without a
  // parent, at index 0.
  object.SetSiblingIndex(1);
  object.KeepAcrossScenes();
  EXPECT_EQ(object.SiblingIndex(), 0);
  EXPECT_FALSE(object.Parent());
}

TEST_F(Scene, ACloneThatCannotBePreparedIsNotLeftBehind) {
  const auto original = GameObject::Create();
  // The callback prepares the clone. When it throws, the error reaches the caller and the
  // half-made clone is removed, so only the original is counted.
  EXPECT_THROW(Instantiate(original, nullptr, [](GameObject&) { throw Error("boom"); }), Error);
  EXPECT_EQ(World::ObjectCount(), 1);
}

TEST_F(Scene, TransformsFollowTheirParentsAndSurviveReparenting) {
  LoadScene(R"(objects:
    - {name: Arm, position: [1, 2], rotation: 90, scale: 2, children: [{name: Hand, position: [1, 0]}]}
    - {name: Tilted, position: [0, 0, 3], rotation: [20, 50, -30], scale: 0.5})");
  Transform& hand = Find("Hand")->transform;
  const auto isAt = [&](Vec3 point) { return glm::distance(hand.Position(), point) < 1e-4F; };
  // Scale, then rotation, then position: (1, 0) doubles to (2, 0), turns to (0, 2) and moves by
  // (1, 2) to (1, 4).
  EXPECT_TRUE(isAt({1, 4, 0}));
  Find("Arm")->transform.SetLocalPosition(Vec2(0));
  EXPECT_TRUE(isAt({0, 2, 0}));

  // A new parent changes the local values and keeps the place in the world, so angle 90 and scale
  // 2 remain under a parent that is tilted and half as large.
  Find("Hand")->SetParent(Find("Tilted"));
  EXPECT_TRUE(isAt({0, 2, 0}));
  EXPECT_NEAR(hand.Angle(), 90, 1e-2);
  EXPECT_NEAR(hand.WorldScale().x, 2, 1e-4);
  // An object can't go under its own descendant, which would close a loop.
  EXPECT_THROW(Find("Tilted")->SetParent(Find("Hand")), ArgumentError);
}

TEST_F(Scene, ClocksFollowTheScaleAndThePause) {
  const auto counter = NewOwner();
  GameObject::Create("P")->AddComponent<Probe>();
  Step();
  Time::SetScale(0.5F);
  const double start = Time::Now();
  Wait(2);
  EXPECT_NEAR(Time::Now() - start, 1, 1e-6);
  // Two seconds at half speed are one second of game time, or 50 fixed steps of 0.02.
  EXPECT_NEAR(counter->steps, 50, 1);

  TakeTrace();
  // The two reasons overlap, and the game resumes only when the last is lifted, so P hears one
  // pause and one resume. Meanwhile real time runs 3 seconds ahead of unscaled time.
  Application::SetPaused(PauseReason::Covered, true);
  Application::SetPaused(PauseReason::Background, true);
  Wait(3);
  Application::SetPaused(PauseReason::Covered, false);
  Application::SetPaused(PauseReason::Background, false);
  EXPECT_NEAR(Time::RealNow() - Time::UnscaledNow(), 3, 1e-6);

  Quit();
  // Quitting pauses once more before OnQuit and the teardown.
  EXPECT_THAT(TakeTrace(), ElementsAre("P.Paused", "P.Resumed", "P.Paused", "P.OnQuit", "P.OnDisable", "P.OnDestroy"));
}

TEST_F(Scene, ALoadHoldsUntilAllowedAndSparesKeptObjects) {
  LoadScene("objects: [{name: Kept}, {name: Old}]");
  const auto kept = Find("Kept");
  const auto old = Find("Old");
  kept->KeepAcrossScenes();
  WriteAsset("scenes/next_one.yaml", "objects: [{name: New}]");

  const auto missing = Scenes::LoadAsync("Nowhere");
  // The scene's name leads to next_one.yaml: lower case, with an underscore in place of what
  // separates the words. The failed load before it doesn't hold this one up.
  const auto load = Scenes::LoadAsync("Next - One");
  load->allowActivation = false;
  Wait(1);
  EXPECT_TRUE(missing->HasFailed());
  EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("Nowhere")));
  EXPECT_FLOAT_EQ(load->Progress(), 0.9F);
  EXPECT_TRUE(old);

  load->allowActivation = true;
  Step();
  EXPECT_TRUE(old) << "A frame builds the new scene, and the next one wakes it";
  EXPECT_FALSE(load->IsDone());
  Step();
  EXPECT_EQ(Scenes::ActiveName(), "Next - One");
  EXPECT_TRUE(load->IsDone() && kept && !old && Scenes::FindObject("/New"));
}

Timeline Inner(bool fail) {
  // Notes when the coroutine's locals are destroyed, whether it ran out, threw or was stopped.
  const ScopeExit release([] { trace.emplace_back("released"); });
  co_await Seconds(1);
  if (fail) throw Error("inner");
}

Timeline Outer(bool fail) {
  trace.emplace_back("began");
  co_await Inner(fail);
  trace.emplace_back("ended");
}

TEST_F(Scene, ATimelineUnwindsHoweverItEnds) {
  const auto owner = NewOwner();
  owner->StartTimeline(Outer(false));
  // One second is 60 frames here, so the timeline still waits after 59 and ends in the next.
  Step(59);
  EXPECT_THAT(TakeTrace(), ElementsAre("began"));
  Step();
  EXPECT_THAT(TakeTrace(), ElementsAre("released", "ended"));

  owner->StartTimeline(Outer(true));
  Wait(2);
  EXPECT_THAT(log.TakeExceptions(), ElementsAre("inner"));
  // A timeline runs up to its first wait as it starts, hence "began" before the stop. Stopping it
  // or disabling its owner unwinds Inner as well as Outer, without "ended".
  owner->StartTimeline(Outer(false)).Stop();
  owner->StartTimeline(Outer(false));
  owner->SetEnabled(false);
  EXPECT_THAT(TakeTrace(), ElementsAre("began", "released", "began", "released", "began", "released"));

  // A disabled owner can't start one: the handle is empty and an error is logged.
  EXPECT_FALSE(owner->StartTimeline(Outer(false)));
  EXPECT_EQ(log.TakeErrors().size(), 1U);
  EXPECT_EQ(TimelineRunner::Count(), 0);
}

// The Ref is taken by value, so the coroutine keeps its own copy across waits. After destroying
// its owner it runs on to the next wait and is unwound there.
Timeline EndOwner(Ref<Component> owner) {
  const ScopeExit release([] { trace.emplace_back("released"); });
  co_await NextFrame();
  owner->Object().DestroyImmediate();
  trace.emplace_back("ran on");
  co_await NextFrame();
  trace.emplace_back("never");
}

Timeline Moments(TimelineHandle other) {
  // Resumes once the other timeline is over, even though that one was cut short with its owner.
  co_await other;
  const auto frame = Time::FrameCount();
  co_await EndOfFrame();
  trace.push_back(fmt::format("end of frame +{}", Time::FrameCount() - frame));
  co_await FixedStep();
  trace.push_back(fmt::format("step {}", Time::Delta()));
  // Game time now stands still. The wait in real seconds goes on, but the later Seconds(0.1) can't
  // end, so "never" stays out of the trace.
  Time::SetScale(0);
  co_await RealSeconds(1);
  co_await Until([] { return true; });
  trace.emplace_back("real");
  co_await Seconds(0.1);
  trace.emplace_back("never");
}

TEST_F(Scene, TimelinesWaitForEachMomentAndMayDestroyTheirOwner) {
  const auto doomed = NewOwner();
  NewOwner()->StartTimeline(Moments(doomed->StartTimeline(EndOwner(doomed))));
  EXPECT_THAT(TakeTrace(), IsEmpty());
  Wait(3);
  EXPECT_THAT(TakeTrace(), ElementsAre("ran on", "released", "end of frame +0", "step 0.02", "real"));
}

Timeline HideOnExit(Ref<GameObject> object) {
  const ScopeExit hide([object] { object->SetActive(false); });
  co_await Seconds(1);
}

TEST_F(Scene, AFailureWhileATimelineUnwindsIsLogged) {
  const auto object = GameObject::Create();
  const TimelineHandle timeline = NewOwner()->StartTimeline(HideOnExit(object));
  // The object must go first, so that the exit action meets an empty reference when Stop unwinds
  // the timeline. The exception it throws is logged once and doesn't reach the caller of Stop.
  object->DestroyImmediate();
  timeline.Stop();
  EXPECT_THAT(log.TakeExceptions(), testing::SizeIs(1));
}

}  // namespace
}  // namespace rq

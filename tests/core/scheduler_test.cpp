/*
 * Drives the scheduler frame by frame and checks the waits built on it. Work comes in as posted
 * actions, delays, functions with a token, or timelines, from the main thread or through
 * `OnWorker`. `Step` runs frames, `Wait` runs a stretch of time, and the trace shows what ran by
 * then and in which order. Failures end up in the log, where the tests collect them.
 */
#include <latch>
#include <mutex>

#include "core/core_test.h"
#include "core/waits/button_waits.h"
#include "core/waits/timers.h"
#include "core/waits/wait_for_action_invoke.h"
#include "core/waits/wait_for_seconds_unscaled_time.h"
#include "core/waits/wait_for_task_end.h"
#include "engine/gui/button.h"

namespace rq {
namespace {

using namespace Norvo::RxSystem;
using testing::ElementsAre;

using Scheduler = CoreTest;
using SchedulerThreaded = CoreTest;
using Waits = CoreTest;
using WaitsThreaded = CoreTest;

// Leaves the launch to the test, so that calls can be made before there is a scheduler.
class SchedulerStartUp : public CoreTest {
  void SetUp() override {}
};

TEST_F(SchedulerStartUp, WhatIsAskedBeforeItExistsWaitsForItsFirstFrame) {
  const Subject<> subject;
  subject.Subscribe(Mark("e"));
  // Before the launch no thread counts as the main one, so calls from here are queued too.
  // `RunCoroutine` then returns an empty handle, although its timeline does run later.
  EXPECT_FALSE(NorvoRx::IsMainThread());
  NorvoRx::RunActionDelay(Mark("d"), 0, true);
  NorvoRx::RunAction(Mark("a"));
  subject.Emit();
  EXPECT_FALSE(NorvoRx::RunCoroutine(MarkAfter(EndOfFrame(), "t")));

  Launch(InstallCore);
  EXPECT_EQ(TakeTrace(), "");
  Step();
  EXPECT_EQ(TakeTrace(), "aet");
  Step();
  // The zero delay is taken up in the first frame and ends in the one after.
  EXPECT_EQ(TakeTrace(), "d");
}

TEST_F(SchedulerThreaded, PostsRunInOrderInTheNextFrameAndAFailureStopsNothing) {
  NorvoRx::onUpdate.Subscribe(Mark("|"));
  OnWorker([&] {
    NorvoRx::RunActionDelay(Mark("d"), 0, false);
    // The inner call is made on the main thread and runs in place, so "a" comes before "b", which
    // was posted earlier than it.
    NorvoRx::RunAction([&] { NorvoRx::RunAction(Mark("a")); });
    NorvoRx::RunAction(nullptr);
    NorvoRx::RunAction([] { throw Error("boom"); });
    NorvoRx::RunAction(Mark("b"));
  });
  // On the main thread this zero delay runs at once. The worker's has to be posted first, and so
  // falls behind the first "|".
  NorvoRx::RunActionDelay(Mark("now"), 0, false);
  Step(2);
  EXPECT_EQ(trace, "nowab|d|");
  EXPECT_THAT(log.TakeExceptions(), ElementsAre("boom"));
}

TEST_F(SchedulerThreaded, AnActionMayWaitForALockWhoseHolderIsPosting) {
  std::mutex database;
  std::vector<std::jthread> writers;
  // The writer posts while it holds the lock that the main thread then waits for. If the scheduler
  // kept its queue locked while running an action, the writer could not post, would never let go
  // of `database`, and both would hang.
  const auto contend = [&] {
    const auto held = std::make_shared<std::latch>(1);
    writers.emplace_back([&, held] {
      const std::scoped_lock lock(database);
      held->count_down();
      NorvoRx::RunAction(Mark("p"));
    });
    held->wait();
    const std::scoped_lock lock(database);
  };
  OnWorker([&] {
    NorvoRx::RunAction(contend);
    NorvoRx::RunActionDelay(contend, 0, true);
  });
  // A run of `contend` posts its "p" for the following frame. The posted run is in the first frame
  // and the delayed one in the second, so the marks show in the second and third.
  Step();
  EXPECT_EQ(TakeTrace(), "");
  Step();
  EXPECT_EQ(TakeTrace(), "p");
  Step();
  EXPECT_EQ(TakeTrace(), "p");

  const auto doomed = GameObject::Create();
  NorvoRx::DisposeWhenObjectDestroyed(DisposableAction(contend), doomed);
  doomed->DestroyImmediate();
  // The load calls `contend` as a disposal, which has to be as free to wait as an action.
  LoadScene("objects: []");
  Step();
  EXPECT_EQ(TakeTrace(), "p");
}

TEST_F(Scheduler, DelaysCountOnTheirOwnClockFromTheFrameThatFirstSeesThem) {
  const auto owner = GameObject::Create();
  NorvoRx::RunActionDelayScaledTime(Mark("s"), 0.5F);
  NorvoRx::RunActionDelayUnscaledTime({owner, Mark("orphan")}, 1);
  NorvoRx::RunActionDelayUnscaledTime([&] { NorvoRx::RunActionDelayUnscaledTime(Mark("n"), 0.1F); }, 1);
  NorvoRx::RunActionDelayUnscaledTime([] { throw Error("boom"); }, 1);
  NorvoRx::RunActionDelayUnscaledTime(Mark("u"), 1);
  Time::SetScale(0);
  Destroy(owner);

  // With sixty frames to the second and the first frame as the start, a delay of 1 ends in the
  // 61st. "n" is asked for in that frame and counts from it: 0.1 is 6 frames, so it comes in the
  // 67th. "s" stands still until the scale is 1 again.
  Step(60);
  EXPECT_EQ(TakeTrace(), "");
  Step();
  EXPECT_EQ(TakeTrace(), "u");
  EXPECT_THAT(log.TakeExceptions(), ElementsAre("boom"));
  Step(5);
  EXPECT_EQ(TakeTrace(), "");
  Step();
  EXPECT_EQ(TakeTrace(), "n");
  Time::SetScale(1);
  Wait(0.6);
  EXPECT_EQ(TakeTrace(), "s");
}

TEST_F(SchedulerThreaded, APostedActionsDelayCountsFromItsOwnFrame) {
  OnWorker([&] { NorvoRx::RunAction([&] { NorvoRx::RunActionDelayUnscaledTime(Mark("d"), 0.5F); }); });
  Step();
  Wait(0.45);
  // The half second runs from the frame that ran the posted action, so 0.45 is too early and 0.55
  // is enough.
  EXPECT_EQ(trace, "");
  Wait(0.1);
  EXPECT_EQ(trace, "d");
}

TEST_F(SchedulerThreaded, TimelinesOutliveScenesAndWorkersStartThemThroughAToken) {
  NorvoRx::RunCoroutine(MarkAfter(Seconds(1), "main"));
  const auto stopped = NorvoRx::RunCoroutine(MarkAfter(Seconds(1), "stopped"));
  WaitToken<TimelineHandle> started;
  OnWorker([&] {
    // A worker has no timeline handle to get at once: this call is refused, while the token of the
    // next one finishes when the main thread has started the timeline. Stopping one works from
    // here too.
    EXPECT_FALSE(NorvoRx::RunCoroutine(MarkAfter(NextFrame(), "refused")));
    started = NorvoRx::RunCoroutineAsync(MarkAfter(NextFrame(), "worker "));
    NorvoRx::StopRunCoroutine(stopped);
  });
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Only call RunCoroutine in main thread, use RunCoroutineAsync instead"));
  EXPECT_FALSE(started.IsFinished());

  LoadScene("objects: []");
  Step();
  EXPECT_TRUE(started.Result());
  Wait(2);
  EXPECT_EQ(trace, "worker main");
}

TEST_F(SchedulerThreaded, AFunctionsTokenGetsItsValueItsFailureOrACancel) {
  // On the main thread the function runs inside the call, so the token is finished on return. A
  // failure reaches both the token and the log.
  EXPECT_EQ(NorvoRx::RunFunc([] { return 7; }).Result(), 7);
  EXPECT_THROW(NorvoRx::RunFunc([]() -> int { throw IoError("boom"); }).Result(), IoError);
  EXPECT_THAT(log.TakeExceptions(), ElementsAre("boom"));

  WaitToken<bool> posted;
  // The function reports its own thread: `true` means that the main thread ran it.
  OnWorker([&] { posted = NorvoRx::RunFunc(NorvoRx::IsMainThread); });
  const auto owner = GameObject::Create();
  const auto orphaned = NorvoRx::RunFuncDelay<int>({owner, [] { return 1; }}, 0.5F, true);
  // The owner goes before the half second is over, so its token is cancelled instead of being left
  // open.
  Destroy(owner);
  EXPECT_FALSE(posted.IsFinished());
  Wait(1);
  EXPECT_TRUE(posted.Result());
  EXPECT_TRUE(orphaned.IsCanceled());
}

TEST_F(Scheduler, ASceneLoadDisposesTheHandlesOfDestroyedObjects) {
  const auto doomed = GameObject::Create();
  const DisposableAction bound(Mark("bound"));
  const DisposableAction withdrawn(Mark("withdrawn"));
  NorvoRx::DisposeWhenObjectDestroyed(bound, doomed);
  NorvoRx::DisposeWhenObjectDestroyed(withdrawn, doomed);
  // The scheduler outlives the load, so a handle tied to it is not disposed.
  NorvoRx::DisposeWhenObjectDestroyed(DisposableAction(Mark("kept")), NorvoRx::Instance());
  NorvoRx::CancelDisposeWhenObjectDestroyed(withdrawn);
  EXPECT_THROW(NorvoRx::DisposeWhenObjectDestroyed(bound, doomed), ArgumentError);
  EXPECT_THROW(NorvoRx::DisposeWhenObjectDestroyed({}, doomed), ArgumentError);

  Destroy(doomed);
  // Destruction alone disposes nothing, even after two frames; the scene load does it.
  Step(2);
  EXPECT_EQ(trace, "");
  LoadScene("objects: []");
  EXPECT_EQ(trace, "bound");
}

TEST_F(Scheduler, PassesOnPauseResumeAndQuit) {
  NorvoRx::onApplicationPause.Subscribe([&](bool paused) { trace += paused ? "pause " : "resume "; });
  NorvoRx::onApplicationQuit.Subscribe(Mark("quit"));
  Application::SetPaused(PauseReason::Background, true);
  Application::SetPaused(PauseReason::Background, false);
  // Quitting reports a pause before the quit, although the pause before it had ended.
  Quit();
  EXPECT_EQ(trace, "pause resume pause quit");
}

TEST_F(Waits, AnUnscaledWaitStartsWhenFirstAskedAndCanBeReused) {
  Time::SetScale(0);
  const auto wait = std::make_shared<WaitForSecondsUnscaledTime>(1);
  for (int round = 0; round < 2; ++round) {
    // The idle time would use up the wait if it counted from its making or from the round before.
    Wait(2);
    NorvoRx::RunCoroutine(MarkAfter(wait, "over"));
    Wait(0.95);
    EXPECT_EQ(TakeTrace(), "");
    Wait(0.1);
    EXPECT_EQ(TakeTrace(), "over");
  }
}

TEST_F(Waits, ButtonWaitsCountClicksAndThenStopListening) {
  const auto button = GameObject::Create()->AddComponent<Button>();
  const auto first = ButtonExtension::WaitClick(*button);
  NorvoRx::RunCoroutine(MarkAfter(WaitForButtonClick(button, 3), "third"));
  for (int click = 0; click < 3; ++click) {
    // The first click finishes the token, while the timeline goes on until the third.
    EXPECT_EQ(first.IsFinished(), click > 0);
    EXPECT_EQ(trace, "");
    button->onClick.Invoke();
    Step(2);
  }
  EXPECT_EQ(trace, "third");
  EXPECT_EQ(button->onClick.ListenerCount(), 0);

  const WaitForButtonClick abandoned(button);
  EXPECT_TRUE(abandoned.KeepWaiting());
  // A wait must not hang on a button that is gone: one begun earlier ends, and a new one is over
  // from the start.
  button->DestroyImmediate();
  EXPECT_FALSE(abandoned.KeepWaiting());
  EXPECT_FALSE(WaitForButtonClick(button).KeepWaiting());
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Button to wait is null!"));
}

TEST_F(Waits, AWaitOnACallbackKeepsWhatTheCallbackDid) {
  Action action = Mark("own ");
  NorvoRx::RunCoroutine(MarkAfter(WaitForActionInvoke(action), "waited"));
  Step(2);
  // The wait has hooked itself into `action`, so this one call does both: it traces "own " and
  // lets the timeline go on.
  action();
  Step();
  EXPECT_EQ(trace, "own waited");
}

TEST_F(WaitsThreaded, ATasksFaultIsKeptAndItsCancelLogged) {
  const auto faulted = std::make_shared<WaitForTaskEnd>([] { throw Error("boom"); });
  const TaskSource<int> source;
  NorvoRx::RunCoroutine(MarkAfter(faulted, "faulted "));
  NorvoRx::RunCoroutine(MarkAfter(WaitForTaskEnd(source.GetTask()), "canceled"));
  faulted->GetTask().Wait();
  Step(3);
  EXPECT_EQ(TakeTrace(), "faulted ");
  EXPECT_EQ(ErrorMessageOf(faulted->Exception()), "boom");

  source.SetCanceled();
  Step();
  EXPECT_EQ(TakeTrace(), "canceled");
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Task Canceled"));
}

TEST_F(Waits, TimersFollowTheirClockAndTheirComponent) {
  using SceneComponentExtension::StartTimer;
  const auto host = GameObject::Create()->AddComponent<Component>();
  Time::SetScale(0);
  StartTimer(*host, 0, Mark("now "));
  EXPECT_EQ(TakeTrace(), "now ");
  StartTimer(*host, 1, Mark("scaled "));
  StartTimer(*host, 1, Mark("real "), true);
  StartTimer(*host, 9, Mark("disabled "), true);
  CoroutineExtension::StopIfNotNull(StartTimer(*host, 1, Mark("stopped "), true), *host);
  // A stop counts only on the component that runs the timer. The scheduler stops neither this one
  // nor the one below, and an empty handle is ignored.
  CoroutineExtension::StopIfNotNull(StartTimer(*host, 1, Mark("elsewhere "), true), *NorvoRx::Instance());
  CoroutineExtension::StopIfNotNull({}, *host);
  NorvoRx::StopRunCoroutine(StartTimer(*host, 1, Mark("not the scheduler's "), true));
  Wait(2);
  Time::SetScale(1);
  EXPECT_EQ(TakeTrace(), "real elsewhere not the scheduler's ");
  Wait(2);
  // About four of the nine seconds have passed. Disabling the component ends the timer, so the
  // long wait brings no "disabled ".
  host->SetEnabled(false);
  Wait(9);
  EXPECT_EQ(TakeTrace(), "scaled ");
}

}  // namespace
}  // namespace rq

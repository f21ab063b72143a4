/*
 * Checks subjects, the handles that end a subscription, and the bags that collect handles. An
 * emission calls its observers in the order they joined, and calls made on the subject meanwhile
 * are queued and replayed after it. A worker's emission on the fixture's subject waits for the
 * next frame. `Record` writes a name with each value, so one trace shows who heard what.
 */
#include <atomic>

#include "core/core_test.h"
#include "core/rx/disposable_extension.h"
#include "core/rx/unit.h"
#include "core/rx/variable_rx.h"

namespace rq::Norvo::RxSystem {
namespace {

using testing::ElementsAre;

static_assert(ISubject<Subject<>> && ISubject<Subject<Unit>, Unit>);

class Subjects : public CoreTest {
 protected:
  /// A listener that appends its name and each value to the trace.
  auto Record(std::string name) {
    return [this, name](int value) { trace += name + std::to_string(value) + " "; };
  }

  Subject<int> subject;
};

using SubjectsThreaded = Subjects;

TEST_F(Subjects, CallsMadeDuringAnEmissionAreReplayedInOrderAfterIt) {
  Disposable second;
  // These calls are queued, so "b1" comes before their effects. The replay sends 2 to b, lets x
  // join and b leave, and sends 3 to x alone; 4 comes after the disposal and reaches nobody. The
  // throw is logged and stops neither b nor the replay.
  subject.SubscribeOnce([&] {
    subject.Emit(2);
    subject.Subscribe(Record("x"));
    second.Dispose();
    subject.Emit(3);
    subject.Dispose();
    subject.Emit(4);
    throw Error("boom");
  });
  second = subject.Subscribe(Record("b"));
  subject.Emit(1);
  EXPECT_EQ(trace, "b1 b2 x3 ");
  EXPECT_FALSE(subject.Subscribe(Record("late")));
  EXPECT_THAT(log.TakeExceptions(), ElementsAre("boom"));
  EXPECT_EQ(log.TakeErrors(), std::vector<std::string>(2, "Cannot Emit because disposed"));
}

TEST_F(Subjects, AJoinOrALeaveDuringAnEmissionWaitsForTheCallsQueuedBeforeIt) {
  Disposable leaver;
  subject.SubscribeOnce([&](int) {
    subject.Emit(2);
    subject.Subscribe(Record("x"));
  });
  leaver = subject.Subscribe([&](int value) {
    Record("l")(value);
    leaver.Dispose();
  });
  // After 1 the queue holds: emit 2, x joins, l leaves. So 2 still goes to l and not yet to x, and
  // by 3 they have changed places.
  subject.Emit(1);
  subject.Emit(3);
  EXPECT_EQ(trace, "l1 l2 x3 ");
}

TEST_F(Subjects, AnObserverJoinsOnceAndMayBeAnotherSubject) {
  const Subject<int> relay;
  const ObserverAction<int> observer(Record("o"));
  EXPECT_TRUE(relay.Subscribe(observer));
  EXPECT_TRUE(subject.Subscribe(relay));
  // Had this second join been accepted, 1 would be traced twice.
  EXPECT_FALSE(subject.Subscribe(relay));
  subject.Emit(1);
  relay.UnSubscribe(observer);
  subject.Emit(2);
  EXPECT_EQ(trace, "o1 ");
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Cannot add an observer twice"));
}

TEST_F(Subjects, AnObserverMayDropTheLastHandleAndAHandleMayOutliveItsSubject) {
  // This lets go of the subject in the middle of its own emission, which still has to reach "a".
  // `handle` is then disposed with its subject gone.
  subject.Subscribe([&] { subject = {}; });
  const auto handle = subject.Subscribe(Record("a"));
  subject.Emit(1);
  handle.Dispose();
  EXPECT_EQ(trace, "a1 ");
}

TEST_F(Subjects, OnceOnlyObserversIgnoreAnEmissionQueuedAheadOfTheirRemoval) {
  subject.Subscribe([&](int value) {
    // The 2 is queued before the once-only observers have run and asked for their removal. They
    // are still subscribed when it is replayed, and have to ignore it themselves.
    if (value == 1) subject.Emit(2);
  });
  const auto owner = GameObject::Create();
  subject.SubscribeOnce(Record("a"));
  subject.SubscribeOnceUntilDestroy(Record("b"), owner);
  const auto next = subject.WaitEmit();
  const auto nextWhileAlive = subject.WaitEmitUntilDestroy(owner);
  subject.Emit(1);
  EXPECT_EQ(trace, "a1 b1 ");
  EXPECT_EQ(next.Result(), 1);
  EXPECT_EQ(nextWhileAlive.Result(), 1);
}

TEST_F(Subjects, AnOwnersSubscriptionsAreReleasedByTheNextEmissionOrSceneLoad) {
  const Subject<> silent;
  const auto owner = GameObject::Create();
  const auto captured = std::make_shared<int>();
  subject.SubscribeUntilDestroy([captured, record = Record("a")](int value) { record(value); }, owner);
  silent.Subscribe({owner, [captured] {}});
  subject.Emit(1);
  const auto next = subject.WaitEmitUntilDestroy(owner);
  const auto afterLoad = silent.WaitEmitUntilDestroy(owner);

  owner->DestroyImmediate();
  // The destruction alone does not finish the token; the next emission finds the owner gone and
  // cancels it.
  EXPECT_FALSE(next.IsFinished());
  subject.Emit(2);
  EXPECT_EQ(trace, "a1 ");
  EXPECT_TRUE(next.IsCanceled());
  // Three held the pointer: this test and two listeners. The emission released the one on
  // `subject`, while the one on `silent`, which has not emitted since, goes with the scene load.
  EXPECT_EQ(captured.use_count(), 2);
  LoadScene("objects: []");
  EXPECT_EQ(captured.use_count(), 1);
  silent.Emit();
  EXPECT_TRUE(afterLoad.IsCanceled());

  EXPECT_FALSE(subject.SubscribeUntilDestroy(Record("b"), owner));
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Cannot subscribe with object null!"));
}

TEST_F(SubjectsThreaded, AWorkersEmissionWaitsForTheNextFrameAndDiesWithTheSubject) {
  IntRx variable(5);
  variable.Subscribe(Record("v"));
  subject.Subscribe(Record("s"));
  OnWorker([&] {
    for (const int value : {6, 6, 7}) variable.SetValue(value);
    subject.Emit(1);
  });
  // The worker changes the value at once, and only the news waits for the frame. Setting 6 twice
  // is told twice, and the initial 5 was not told on subscribing.
  EXPECT_EQ(variable + 1, 8);
  EXPECT_EQ(trace, "");
  // Disposing before the frame discards the waiting emission, so no "s1" appears.
  subject.Dispose();
  Step();
  EXPECT_EQ(trace, "v6 v6 v7 ");
}

TEST_F(SubjectsThreaded, WorkersEmitSubscribeAndPostWhileFramesUseTheSameSubject) {
  constexpr int kWorkers = 3;
  constexpr int kRounds = 200;
  const Subject<> anywhere(false);
  const Disposables bag;
  // Neither counter is atomic. `onceCalls` relies on the subject never calling observers from two
  // threads at once, `posts` on posted actions running on the main thread.
  int onceCalls = 0;
  int posts = 0;
  std::atomic<int> working = kWorkers;
  std::vector<std::jthread> workers;
  for (int i = 0; i < kWorkers; ++i) {
    workers.emplace_back([&] {
      for (int round = 0; round < kRounds; ++round) {
        const auto post = [&] {
          ++onceCalls;
          NorvoRx::RunAction([&] {
            ++posts;
            anywhere.Emit();
          });
        };
        anywhere.SubscribeOnce(post).AddTo(bag);
        anywhere.Emit();
      }
      --working;
    });
  }
  while (working > 0) Step();
  // A worker counts itself out after its last emission, so one more frame runs what is still
  // posted.
  Step();
  EXPECT_EQ(onceCalls, kWorkers * kRounds);
  EXPECT_EQ(posts, kWorkers * kRounds);
  // The bag keeps the handles of observers that have had their one call: 3 workers by 200 rounds
  // make 600.
  EXPECT_EQ(bag.Count(), kWorkers * kRounds);
}

TEST_F(Subjects, ABagDisposesWhatItHoldsOnceAndStaysUsable) {
  const Disposables bag;
  const auto first = DisposableAction(Mark("a")).AddTo(bag);
  const auto removed = DisposableAction(Mark("removed")).AddTo(bag);
  // A bag can lie in another: disposing the outer one reaches "b" through `inner`.
  const auto inner = DisposableExtension::AddTo(Disposables(), bag);
  DisposableAction(Mark("b")).AddTo(inner);
  EXPECT_EQ(inner.Count(), 1);
  EXPECT_FALSE(DisposableExtension::AddTo(Disposable(), bag));
  EXPECT_FALSE(bag.Add(first));
  EXPECT_FALSE(bag.Add({}));
  EXPECT_TRUE(bag.Remove(removed));
  bag.Dispose();
  // The bag has disposed this handle already, and a second time must not trace another "a".
  first.Dispose();
  EXPECT_EQ(bag.Count(), 0);

  DisposableAction(Mark("c")).AddTo(bag);
  bag.Dispose();
  EXPECT_EQ(trace, "abc");
}

TEST_F(Subjects, ABagStopsAtAHandleThatFailsOrChangesItAndCanTryAgain) {
  const Disposables bag;
  int attempts = 0;
  bag.Add(DisposableAction([&] {
    if (++attempts == 1) throw IoError("busy");
    bag.Add(DisposableAction(Mark("added")));
  }));
  bag.Add(DisposableAction(Mark("second ")));
  EXPECT_THROW(bag.Dispose(), IoError);
  EXPECT_THROW(bag.Dispose(), InvalidOperationError);
  EXPECT_EQ(trace, "");
  // The first handle failed in the first call and changed the bag in the second, which stopped
  // both. Having succeeded by then, it does not run again, so the third call gets to "second " and
  // to the handle added on the way.
  bag.Dispose();
  EXPECT_EQ(trace, "second added");
}

}  // namespace
}  // namespace rq::Norvo::RxSystem

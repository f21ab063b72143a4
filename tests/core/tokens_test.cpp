/*
 * Checks wait tokens, which take one outcome, a result, a fault or a cancel, and log any later
 * attempt. The outcome goes to the token's callbacks and then to its children, and timelines and
 * tasks can wait for it as well. Finished on the main thread, a token calls back in place;
 * finished on a worker, it posts the calls for a frame. Pairs finish with their second half, and
 * the last test covers an older kind that follows other tokens.
 */
#include <atomic>

#include "core/core_test.h"
#include "core/tokens/old_wait_token.h"

namespace rq {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

using Tokens = CoreTest;
using TokensThreaded = CoreTest;

TEST_F(Tokens, FinishOnceTellingTheirCallbacksInOrderAndThenTheirChildren) {
  const WaitToken<std::string> token;
  const auto owner = GameObject::Create();
  // Added first, yet heard after "a " and "b ": a token's own callbacks come before its children.
  token.CreateChild().OnFinish([&](const auto& child) { trace += "child:" + child.Result(); });
  // The failing callback is logged without stopping those behind it, and the one whose owner is
  // destroyed is skipped.
  token.OnFinish(Mark("a "))
      .OnFinish([] { throw Error("boom"); })
      .OnFinish({owner, Mark("orphan")})
      .OnFinish(Mark("b "));
  NorvoRx::RunCoroutine(MarkAfter(token, " awaited"));
  Destroy(owner);
  Step(2);
  EXPECT_THAT([&] { token.Result(); },
              ThrowsMessage<NullReferenceError>(StrEq("WaitToken is not finished. Please wait!")));

  token.SetResult("x");
  // A callback added to a finished token runs at once, so " late" comes before " awaited", which
  // needs the next frame.
  token.OnFinish(Mark(" late"));
  token.SetResult("y");
  token.SetFault(1);
  token.Cancel();
  Step();
  EXPECT_EQ(trace, "a b child:x late awaited");
  EXPECT_EQ(token.Result(), "x");
  EXPECT_THAT(log.TakeExceptions(), ElementsAre("boom"));
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre("WaitToken finished, cannot set result!", "WaitToken finished, cannot set fault!"));
  EXPECT_THAT(log.Take(Log::Level::Warning), ElementsAre("WaitToken finished, cannot cancel!"));
}

TEST_F(Tokens, ACallbackMayReplaceTheOnlyHandle) {
  WaitToken<> pending;
  const auto child = pending.CreateChild();
  // The callback lets go of the token that is just finishing, which must live until its child has
  // the fault. The check below then sees the new, unfinished token.
  pending.OnFinish([&] { pending = {}; });
  pending.SetFault(42, "no fill");
  EXPECT_FALSE(pending.IsFinished());
  EXPECT_EQ(child.ErrorCode(), 42);
}

TEST_F(Tokens, DescribeTheirFaultAndThrowItForTheResult) {
  const auto coded = WaitToken<int>::CreateFaulted(42, "no fill");
  // Asking twice yields the same exception object, not a new one for each call.
  EXPECT_EQ(coded.Exception(), coded.Exception());
  EXPECT_THAT([&] { coded.Result(); }, ThrowsMessage<Error>(StrEq("Error Code: 42\nError Message: no fill\n")));

  const auto raw = WaitToken<int>::CreateFaulted(std::make_exception_ptr(IoError("disk")));
  EXPECT_EQ(raw.FaultToString(), "Exception: IoError: disk\n");
  // The fault passes to the child with its type, so it can still be caught as an `IoError`.
  EXPECT_THROW(raw.CreateChild().Result(), IoError);

  const auto canceled = WaitToken<int>::CreateCanceled();
  // A cancel is not a fault: there is no exception and no fault text, yet asking for the result
  // throws.
  EXPECT_FALSE(canceled.Exception());
  EXPECT_THAT([&] { canceled.CreateChild().Result(); }, ThrowsMessage<Error>(StrEq("No result because was canceled")));
  EXPECT_FALSE(canceled.FaultToString());
  EXPECT_FALSE(WaitToken<>().FaultToString());
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Cannot get fault string because wait token is not fault",
                                            "Cannot get fault string because wait token is not finished"));
}

TEST_F(Tokens, AChildHasOneParent) {
  const WaitToken<> parent;
  const auto child = parent.CreateChild();
  // Naming the same parent again is accepted without a word. The cancelled token is refused as a
  // second parent, so the child stays open until `parent` gives it a result.
  child.SetParent(parent);
  parent.AddChild(parent);
  WaitToken<>::CreateCanceled().AddChild(child);
  parent.SetResult();
  EXPECT_TRUE(child.HasResulted());
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Cannot add self is child", "This child already has parent"));
}

TEST_F(Tokens, APairFinishesWithItsSecondHalfAndSoDoesAChildAddedBetween) {
  const WaitToken<int, std::string> pair;
  const auto early = pair.OnFinish(Mark("done")).CreateChild();
  pair.SetResult2("two");
  pair.SetResult2("again");
  // This child is made between the halves and must be given the one already set. It ends with
  // "1two" like the others.
  const auto late = pair.CreateChild();
  EXPECT_EQ(trace, "");
  // A half that is set cannot be read until the pair is finished.
  EXPECT_THROW(pair.Result2(), NullReferenceError);

  pair.SetResult1(1);
  EXPECT_EQ(trace, "done");
  for (const auto& token : {pair, early, late}) EXPECT_EQ(std::to_string(token.Result1()) + token.Result2(), "1two");
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Result 2 has been set, cannot set again!"));
}

TEST_F(Tokens, APairCanceledAfterOneHalfCallsBackOnceAndRefusesTheOther) {
  const WaitToken<int, int> pair;
  pair.OnFinish(Mark("done"));
  pair.SetResult1(1);
  EXPECT_FALSE(pair.IsFinished() || pair.HasResulted());
  // Half a pair is no result, and after the cancel the other half is refused.
  EXPECT_THROW(pair.Result1(), NullReferenceError);
  pair.Cancel();
  pair.SetResult2(2);
  EXPECT_EQ(trace, "done");
  EXPECT_THAT(log.TakeErrors(), ElementsAre("WaitToken finished, cannot set result!"));
}

TEST_F(Tokens, ATimeOutCallsBackOnceAndLeavesTheTokenAlone) {
  const WaitToken<> token;
  const auto report = [&](const WaitToken<>& done) { trace += done.IsFinished() ? "finished " : "timeout "; };
  token.OnFinishTimeOutUnscaledTime(report, 3).OnFinishTimeOutScaledTime(report, 3).OnFinish(Mark("plain "));
  Time::SetScale(0);
  Wait(2.9);
  EXPECT_EQ(TakeTrace(), "");
  // The unscaled time passes 3 seconds and reports, while the scaled clock stands still at scale
  // 0. When the token finishes, only the scaled callback is left to report, and the unscaled one
  // stays silent.
  Wait(2);
  EXPECT_EQ(TakeTrace(), "timeout ");
  token.SetResult();
  Wait(1);
  EXPECT_EQ(TakeTrace(), "plain finished ");
}

TEST_F(Tokens, ATimeOutOfNothingWaitsForTheClockToMove) {
  WaitToken<>().OnFinishTimeOutScaledTime([&](const WaitToken<>&) { trace += "timeout"; }, 0);
  Time::SetScale(0);
  // Even a time-out of 0 needs its clock to move, so frames at scale 0 do not end it.
  Step(3);
  EXPECT_EQ(trace, "");
  Time::SetScale(1);
  Step(3);
  EXPECT_EQ(trace, "timeout");
}

TEST_F(TokensThreaded, AWorkersFinishPostsTheParentsCallbacksBeforeTheChilds) {
  const WaitToken<int> parent;
  // The child's callback is added first but posted last: the parent's own go ahead of it.
  parent.CreateChild().OnFinish(Mark("child"));
  parent.OnFinish(Mark("parent "));
  OnWorker([&] { parent.SetResult(3); });
  EXPECT_EQ(trace, "");
  Step();
  EXPECT_EQ(trace, "parent child");
}

TEST_F(TokensThreaded, OneOfManySettersWinsAndEveryCallbackRunsOnceOnTheMainThread) {
  const WaitToken<int> token;
  int calls = 0;
  std::vector<std::jthread> workers;
  for (int i = 0; i < 10; ++i) {
    workers.emplace_back([&, i] {
      // `IsMainThread()` adds 1 only on the main thread, so a total of 10 proves both the number
      // of calls and their thread.
      const auto child = token.OnFinish([&] { calls += NorvoRx::IsMainThread(); }).CreateChild();
      token.SetResult(i);
      // The first `Result()` waits for the task and yields the child token, the second reads its
      // value. This must work without a frame, since the main thread is held up joining the
      // workers.
      EXPECT_EQ(child.WaitTask().Result().Result(), token.Result());
    });
  }
  workers.clear();
  EXPECT_EQ(calls, 0);
  Step(2);
  EXPECT_EQ(calls, 10);
  // Ten setters and one winner leave nine errors.
  EXPECT_EQ(log.TakeErrors(), std::vector<std::string>(9, "WaitToken finished, cannot set result!"));
}

TEST_F(TokensThreaded, TheWaitingTaskIsSharedYieldsTheTokenAndLeaksNothing) {
  auto payload = std::make_shared<int>();
  const std::weak_ptr<int> watched = payload;
  {
    const WaitToken<std::shared_ptr<int>> token;
    const auto task = token.WaitTask();
    // The pool goes idle with the task still open, so a waiting task occupies no worker.
    TaskPool::WaitUntilIdle();
    EXPECT_FALSE(task.IsCompleted());
    token.SetResult(std::move(payload));
    EXPECT_EQ(task.Result(), token);
    // The token hands out its task again and the task yields the token. If they kept each other
    // alive, the payload would never be freed, which `watched` would show.
    EXPECT_EQ(CustomAwaiterWaitToken::GetAwaiter(token), task);
    EXPECT_TRUE(WaitToken<>::CreateCanceled().WaitTaskBase().Result().IsCanceled());
  }
  // A worker may still hold a reference for a moment, so the check waits for the pool.
  TaskPool::WaitUntilIdle();
  EXPECT_TRUE(watched.expired());
}

TEST_F(Tokens, AnOldTokenFollowsSeveralAndTakesTheFirstOutcome) {
  namespace Old = Norvo::RxSystem::OldWaitToken;
  const Old::WaitToken<> first;
  const Old::WaitToken<> second;
  const Old::WaitToken<> follower;
  follower.WaitOtherFinished(first);
  second.NotifyOtherWhenFinished(follower);
  first.Cancel();
  // The follower already has the first token's cancel and refuses this success with an error,
  // while `second` itself succeeds.
  second.SetSuccess();
  EXPECT_TRUE(follower.IsCanceled());
  EXPECT_TRUE(second.IsSucceeded());
  EXPECT_THAT(log.TakeErrors(), ElementsAre("WaitToken finished, cannot set success!"));

  const Old::WaitToken<int, int> pair;
  // Following a token that is already finished takes over its outcome at once, both halves of it.
  pair.WaitOtherFinished(Old::WaitToken<int, int>::CreateSucceeded(5, 6));
  EXPECT_EQ(pair.Result2(), 6);
}

}  // namespace
}  // namespace rq

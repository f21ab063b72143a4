/*
 * Runs tasks on the real pool, without an engine, and checks how they end, when they start, and
 * what the pool's loop and the program's exit do with them. A test gets back in step with the pool
 * through `Result()` or `TaskPool::WaitUntilIdle()` before it reads what the work did.
 */
#include "base/task.h"

#include <atomic>
#include <cstdlib>
#include <latch>
#include <string>
#include <vector>

#include <gmock/gmock.h>

namespace rq {
namespace {

TEST(TaskThreaded, EndsWithItsResultItsFaultOrACancel) {
  const auto seven = RunTask([] { return 7; });
  EXPECT_EQ(seven.Result(), 7);
  EXPECT_FALSE(seven.Exception());

  const auto faulted = RunTask([] { throw IoError("disk"); });
  EXPECT_THROW(faulted.Result(), IoError);
  EXPECT_EQ(ErrorMessageOf(faulted.Exception()), "disk");

  const auto canceled = RunTask([] { throw CanceledError("enough"); });
  EXPECT_THROW(canceled.Result(), CanceledError);
  EXPECT_TRUE(canceled.IsCanceled());
}

TEST(TaskThreaded, RunsOnlyOnceStartedAndNotOnceCanceled) {
  std::atomic<int> runs = 0;
  const Task<> started([&] { ++runs; });
  const Task<> canceled([&] { runs += 10; });
  TaskPool::WaitUntilIdle();
  // The pool is idle and neither body has run: building a task queues nothing.
  EXPECT_EQ(runs, 0);

  started.Start();
  EXPECT_TRUE(canceled.Cancel());
  EXPECT_THROW(started.Start(), InvalidOperationError);
  EXPECT_THROW(canceled.Start(), InvalidOperationError);
  TaskPool::WaitUntilIdle();
  // A cancelled body that still ran would have added 10.
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(started.Cancel());
}

TEST(TaskThreaded, ContinuationsSeeTheFirstOutcomeWhetherAddedBeforeOrAfter) {
  const TaskSource<std::string> source;
  // The length tells the outcomes apart: 4 for "four", 7 for "seven..".
  const auto length = [](const Task<std::string>& task) { return task.Result().size(); };
  const auto before = source.GetTask().ContinueWith(length);
  TaskPool::WaitUntilIdle();
  EXPECT_FALSE(before.IsCompleted());

  EXPECT_TRUE(source.SetResult("four"));
  EXPECT_FALSE(source.SetResult("seven.."));
  EXPECT_FALSE(source.SetCanceled());
  EXPECT_EQ(before.Result(), 4U);
  EXPECT_EQ(source.GetTask().ContinueWith(length).Result(), 4U);
}

TEST(TaskThreaded, ParallelForVisitsEachIndexOnceEvenWhenNested) {
  std::vector<int> visits(40 * 40);
  // Row 2, column 3 writes slot 83. No two calls share a slot, so plain integers do, and a
  // repeated visit would leave a 2.
  ParallelFor(0, 40, [&](int row) { ParallelFor(0, 40, [&](int column) { ++visits[row * 40 + column]; }); });
  EXPECT_THAT(visits, testing::Each(1));

  ParallelFor(5, 5, [](int) { FAIL(); });
  const auto failAtNine = [](int index) {
    if (index == 9) throw IoError("nine");
  };
  EXPECT_THROW(ParallelFor(0, 100, failAtNine), IoError);
}

TEST(TaskThreaded, TheProgramExitsWithWorkPending) {
  const auto leave = [] {
    static std::latch begun(1);
    TaskPool::Post([] {
      begun.count_down();
      TaskPool::Sleep(std::chrono::hours(1));
    });
    for (int i = 0; i < 1000; ++i) TaskPool::Post([] { TaskPool::Sleep(std::chrono::hours(1)); });
    // Once the latch opens, a worker is inside its task, so the exit meets work in progress and
    // not only a queue.
    begun.wait();
    std::exit(0);
  };
  EXPECT_EXIT(leave(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace rq

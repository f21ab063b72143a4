/*
 * Runs background work through a state that the copies of a handle share. A task goes from created
 * to pending to running to one of three ends, and each step is taken under the state's mutex, so
 * that starting, canceling and completing can race and one of them wins. Ending a task stores its
 * outcome, wakes those who wait and posts its continuations to the pool.
 */
#include "base/task.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <vector>

namespace rq {

struct TaskBase::State {
  std::mutex mutex;
  std::condition_variable ended;
  std::atomic<TaskStatus> status = TaskStatus::Pending;
  std::function<void(const TaskBase&)> body;
  std::exception_ptr failure;
  std::shared_ptr<void> result;
  std::vector<TaskBase> continuations;
  /// Held only from its end on, so that a task that never ends does not keep itself alive through its continuations.
  std::optional<TaskBase> antecedent;

  /// Moves on only from `from`. Returns whether it did.
  bool Advance(TaskStatus from, TaskStatus to) {
    const std::scoped_lock lock(mutex);
    return status.compare_exchange_strong(from, to);
  }
};

TaskBase::TaskBase(std::function<void(const TaskBase&)> body) : state(std::make_shared<State>()) {
  // Without a body the task stays pending, so `Start` refuses it and it ends through `Complete` or
  // `Cancel`.
  if (body) state->status = TaskStatus::Created;
  state->body = std::move(body);
}

TaskStatus TaskBase::Status() const { return state->status; }

std::exception_ptr TaskBase::Exception() const { return IsFaulted() ? state->failure : nullptr; }

void TaskBase::Start() const {
  if (!state->Advance(TaskStatus::Created, TaskStatus::Pending)) {
    throw InvalidOperationError("The task has already been started");
  }
  TaskPool::Post([task = *this] { task.Run(); });
}

bool TaskBase::Cancel() const {
  // Claiming it as running shuts out the pool's thread.
  const bool claimed = state->Advance(TaskStatus::Created, TaskStatus::Running) ||
                       state->Advance(TaskStatus::Pending, TaskStatus::Running);
  // If the task was posted already, `Run` later finds it no longer pending and returns.
  return claimed && Complete(TaskStatus::Canceled);
}

void TaskBase::Wait() const {
  std::unique_lock lock(state->mutex);
  state->ended.wait(lock, [this] { return IsCompleted(); });
}

bool TaskBase::Complete(TaskStatus outcome, std::exception_ptr failure, std::shared_ptr<void> result) const {
  std::vector<TaskBase> continuations;
  {
    const std::scoped_lock lock(state->mutex);
    if (IsCompleted()) return false;
    state->failure = std::move(failure);
    state->result = std::move(result);
    // Set after the failure and the result, which are read without the mutex once the status shows
    // an end.
    state->status = outcome;
    continuations.swap(state->continuations);
    state->ended.notify_all();
  }
  // Outside the lock, because `StartAfterwards` takes this mutex again; it now finds the task
  // ended and posts `next`.
  for (const auto& next : continuations) StartAfterwards(next);
  return true;
}

void TaskBase::StartAfterwards(const TaskBase& next) const {
  next.state->Advance(TaskStatus::Created, TaskStatus::Pending);
  {
    const std::scoped_lock lock(state->mutex);
    // The check and the insertion share one lock. Otherwise the task could end between them and
    // `next` would never start.
    if (!IsCompleted()) return state->continuations.push_back(next);
  }
  next.state->antecedent = *this;
  TaskPool::Post([next] { next.Run(); });
}

const void* TaskBase::AwaitResult() const {
  Wait();
  if (IsCanceled()) throw CanceledError("The task was canceled");
  if (IsFaulted()) std::rethrow_exception(state->failure);
  return state->result.get();
}

const TaskBase& TaskBase::Antecedent() const { return *state->antecedent; }

void TaskBase::Run() const {
  if (!state->Advance(TaskStatus::Pending, TaskStatus::Running)) return;
  std::exception_ptr failure;
  try {
    // Takes the body out of the state, so that what it captured goes once it has run, however long
    // handles live. The body itself completes the task on success.
    std::exchange(state->body, nullptr)(*this);
  } catch (const CanceledError&) {
    Complete(TaskStatus::Canceled);
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) Complete(TaskStatus::Faulted, std::move(failure));
  state->antecedent.reset();
}

}  // namespace rq

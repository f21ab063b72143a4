#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "base/aggregate_error.h"
#include "base/task_pool.h"

namespace rq {

enum class TaskStatus { Created, Pending, Running, Succeeded, Canceled, Faulted };

/// A shared handle to background work, whatever its result. Any thread may use it.
class TaskBase {
 public:
  TaskStatus Status() const;
  /// Whether it has ended, in any of the three ways.
  bool IsCompleted() const { return Status() >= TaskStatus::Succeeded; }
  bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
  bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
  /// What the task failed with; null unless it is faulted.
  std::exception_ptr Exception() const;

  /// Hands a task made from a function to the pool. Throws `InvalidOperationError` unless it is still `Created`.
  void Start() const;
  /// Ends the task as canceled unless it is running or has ended. Returns whether it did.
  bool Cancel() const;
  /// Blocks until it has ended, however that was.
  void Wait() const;

  /// Lets a timeline `co_await` the task.
  static constexpr bool kAwaitByCopy = true;
  bool KeepWaiting() const { return !IsCompleted(); }

  bool operator==(const TaskBase&) const = default;

 protected:
  /// A task that `Start` runs, or, without a body, one that waits to be completed from outside.
  explicit TaskBase(std::function<void(const TaskBase&)> body);

  /// Ends the task unless it has ended; `result` is kept only then. Returns whether it did.
  bool Complete(TaskStatus outcome, std::exception_ptr failure = nullptr, std::shared_ptr<void> result = {}) const;
  /// Starts `next` once this task has ended.
  void StartAfterwards(const TaskBase& next) const;
  /// Waits, throws unless the task succeeded, and returns the result.
  const void* AwaitResult() const;
  /// The task that this one continues; set while its body runs.
  const TaskBase& Antecedent() const;

 private:
  template <class>
  friend class Task;
  template <class>
  friend class WeakTask;
  struct State;

  TaskBase() = default;

  void Run() const;

  std::shared_ptr<State> state;
};

/// Background work that ends with a `T`, a fault or a cancel. A function that throws `CanceledError` cancels its task.
template <class T = void>
class Task : public TaskBase {
 public:
  /// A task that runs `work` once it is started.
  explicit Task(std::function<T()> work)
      : TaskBase(Body([work = std::move(work)](const TaskBase&) { return work(); })) {}

  /// A task that is already on its way.
  static Task Run(std::function<T()> work) {
    Task task(std::move(work));
    task.Start();
    return task;
  }

  /// Waits for the result. Throws the fault, or `CanceledError`.
  decltype(auto) Result() const {
    [[maybe_unused]] const void* result = AwaitResult();
    if constexpr (!std::is_void_v<T>) return *static_cast<const T*>(result);
  }

  /// A task that calls `next` with this one, on the pool, once this one has ended in any way.
  template <class Next>
  auto ContinueWith(Next next) const {
    using Continuation = Task<std::invoke_result_t<Next&, const Task&>>;
    Continuation continuation(TaskBase(Continuation::Body(
        [next = std::move(next)](const TaskBase& self) mutable { return next(Task(self.Antecedent())); })));
    StartAfterwards(continuation);
    return continuation;
  }

 private:
  template <class>
  friend class Task;
  template <class>
  friend class TaskSource;
  template <class>
  friend class WeakTask;

  explicit Task(const TaskBase& untyped) : TaskBase(untyped) {}
  Task() : TaskBase(nullptr) {}

  template <class Work>
  static std::function<void(const TaskBase&)> Body(Work work) {
    return [work = std::move(work)](const TaskBase& self) mutable {
      if constexpr (std::is_void_v<T>) {
        work(self);
        self.Complete(TaskStatus::Succeeded);
      } else {
        self.Complete(TaskStatus::Succeeded, nullptr, std::make_shared<T>(work(self)));
      }
    };
  }
};

/// Starts `work` on the pool.
template <class Work>
auto RunTask(Work work) {
  return Task<std::invoke_result_t<Work&>>::Run(std::move(work));
}

/// Remembers a task without keeping it, or its result, alive.
template <class T>
class WeakTask {
 public:
  explicit WeakTask(const Task<T>& task) : state(task.state) {}

  /// The task, if anyone still holds it.
  std::optional<Task<T>> Lock() const {
    TaskBase task;
    task.state = state.lock();
    return task.state ? std::optional(Task<T>(task)) : std::nullopt;
  }

 private:
  std::weak_ptr<TaskBase::State> state;
};

/// The producer's side of a task that is ended by hand. Each setter returns false if it had ended already.
template <class T = void>
class TaskSource {
 public:
  const Task<T>& GetTask() const { return task; }

  /// Takes the result, or nothing when `T` is void.
  template <class... Value>
  bool SetResult(Value&&... value) const {
    static_assert(sizeof...(Value) == (std::is_void_v<T> ? 0 : 1));
    if constexpr (std::is_void_v<T>) {
      return task.Complete(TaskStatus::Succeeded);
    } else {
      return task.Complete(TaskStatus::Succeeded, nullptr, std::make_shared<T>(std::forward<Value>(value)...));
    }
  }
  bool SetException(std::exception_ptr failure) const { return task.Complete(TaskStatus::Faulted, std::move(failure)); }
  bool SetCanceled() const { return task.Cancel(); }

 private:
  Task<T> task;
};

}  // namespace rq

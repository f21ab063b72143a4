#pragma once

#include <exception>
#include <functional>

#include "base/task.h"

namespace rq {

/// Waits until a task has ended. It never throws: a cancel is logged, and a fault is kept for `Exception`.
class WaitForTaskEnd {
 public:
  explicit WaitForTaskEnd(std::function<void()> actionToExecuteInAnotherThread);
  explicit WaitForTaskEnd(const TaskBase& task, bool startTask = false);

  bool KeepWaiting();

  const TaskBase& GetTask() const { return m_task; }
  /// What the task failed with, once the wait is over; else null.
  std::exception_ptr Exception() const { return exception; }

 private:
  TaskBase m_task;
  std::exception_ptr exception;
};

}  // namespace rq

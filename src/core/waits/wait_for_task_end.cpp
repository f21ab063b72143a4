/*
 * Polls a task until it has completed; a plain function is first wrapped in a task and started.
 */
#include "core/waits/wait_for_task_end.h"

#include "base/log.h"

namespace rq {

WaitForTaskEnd::WaitForTaskEnd(std::function<void()> actionToExecuteInAnotherThread)
    : WaitForTaskEnd(Task<>(std::move(actionToExecuteInAnotherThread)), true) {}

WaitForTaskEnd::WaitForTaskEnd(const TaskBase& task, bool startTask) : m_task(task) {
  if (startTask) m_task.Start();
}

bool WaitForTaskEnd::KeepWaiting() {
  if (!m_task.IsCompleted()) return true;
  if (m_task.IsCanceled()) Log::Error("Task Canceled");
  // Set only by a poll that finds the task completed, so `Exception` stays null before that.
  exception = m_task.Exception();
  return false;
}

}  // namespace rq

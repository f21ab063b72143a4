#include "core/waits/wait_for_task_end.h"

#include "base/log.h"

namespace rq {

WaitForTaskEnd::WaitForTaskEnd(std::function<void()> actionToExecuteInAnotherThread)
    : WaitForTaskEnd(Task<>(std::move(actionToExecuteInAnotherThread)), true) {}

WaitForTaskEnd::WaitForTaskEnd(const TaskBase& task, bool startTask) : task(task) {
  if (startTask) task.Start();
}

bool WaitForTaskEnd::KeepWaiting() {
  if (!task.IsCompleted()) return true;
  if (task.IsCanceled()) Log::Error("Task Canceled");
  exception = task.Exception();
  return false;
}

}  // namespace rq

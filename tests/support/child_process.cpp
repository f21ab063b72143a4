// A copy made by fork; a browser's build has its own beside this.
#ifndef __EMSCRIPTEN__

#include "support/child_process.h"

#include <csignal>
#include <cstdio>
#include <utility>

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/aggregate_error.h"
#include "base/errors.h"

namespace rq {

ChildProcess::ChildProcess(const std::function<void()>& body) {
  // Text still in the buffers would be copied by fork and printed by both processes.
  std::fflush(nullptr);
  id = fork();
  if (id < 0) throw Error("Cannot start a process");
  if (id > 0) return;

  prctl(PR_SET_PDEATHSIG, SIGKILL);
  try {
    body();
  } catch (...) {
    ADD_FAILURE() << ErrorMessageOf(std::current_exception());
  }
  // _exit writes out no buffers, so that has to happen first.
  std::fflush(nullptr);
  _exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
}

ChildProcess::~ChildProcess() {
  // Join has already waited, and going on would do harm: kill with 0 signals the whole process
  // group, this process included.
  if (id == 0) return;
  kill(id, SIGKILL);
  waitpid(id, nullptr, 0);
}

bool ChildProcess::Possible() { return true; }

bool ChildProcess::Join() {
  int status = 0;
  // Clearing id first keeps the destructor, and a second Join, away from a process that is gone.
  return id != 0 && waitpid(std::exchange(id, 0), &status, 0) > 0 && status == 0;
}

}  // namespace rq

#endif

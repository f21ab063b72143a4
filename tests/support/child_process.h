#pragma once

#include <functional>

#include <sys/types.h>

namespace rq {

/// Runs part of a test in a copy of this process, which must not have started any thread yet.
class ChildProcess {
 public:
  /// The copy ends when `body` does, destroying nothing. The copy's failed expectations are printed as usual.
  explicit ChildProcess(const std::function<void()>& body);
  /// Kills the copy without warning, unless it has ended.
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  /// Waits for the copy to end, and answers whether `body` came through without a failure.
  [[nodiscard]] bool Join();

  /// Whether this build can copy its process at all: WebAssembly has no processes.
  static bool Possible();

 private:
  pid_t id = 0;
};

}  // namespace rq

/// Skips the test where processes cannot be copied, saying so.
#define SKIP_UNLESS_PROCESSES_COPY() \
  if (!::rq::ChildProcess::Possible()) GTEST_SKIP() << "Copying the process (fork) is impossible in WebAssembly"

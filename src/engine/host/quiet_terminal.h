#pragma once

#include <fcntl.h>
#include <unistd.h>

#include "base/scope_exit.h"

namespace rq {

/// Runs `action` with the standard error stream shut. The system's sound and display libraries write there about each
/// device that they try in vain.
template <class Action>
auto Quietly(Action action) {
  const int terminal = dup(STDERR_FILENO);
  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (terminal >= 0) dup2(nowhere, STDERR_FILENO);
  const ScopeExit restore([&] {
    dup2(terminal, STDERR_FILENO);
    close(terminal);
    close(nowhere);
  });
  return action();
}

}  // namespace rq

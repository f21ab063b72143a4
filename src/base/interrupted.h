#pragma once

#include <cerrno>

namespace rq {

/// Calls a system function again for as long as it fails only because a signal interrupted it.
template <class Call>
auto RetryInterrupted(Call call) {
  for (;;) {
    const auto result = call();
    if (result != -1 || errno != EINTR) return result;
  }
}

}  // namespace rq

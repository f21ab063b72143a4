#pragma once

#include <utility>

#include "base/log.h"

namespace rq {

/// Runs an action when its scope ends, however that happens. What the action throws is logged.
template <class Action>
class [[nodiscard]] ScopeExit {
 public:
  explicit ScopeExit(Action action) : action(std::move(action)) {}
  ~ScopeExit() { Log::Guard(action); }
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;

 private:
  Action action;
};

}  // namespace rq

#pragma once

namespace rq {

/// The run's one `State`, made on first use and never destroyed, so that neither start-up nor exit order can matter.
template <class State>
State& Immortal() {
  static auto* const state = new State();
  return *state;
}

}  // namespace rq

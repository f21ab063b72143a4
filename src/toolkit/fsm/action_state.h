#pragma once

#include <array>
#include <list>
#include <utility>

#include "toolkit/fsm/hooked_state.h"

namespace rq::Norvo::FsmSystem {

/// A state whose callbacks run the actions registered in code, in order, as far as the first that throws.
class ActionState final : public RegistrableState<ActionState> {
 public:
  using RegistrableState::RegistrableState;

 private:
  friend RegistrableState;

  template <StateHook hook>
  void Listen(Action action) {
    actions[static_cast<size_t>(hook)].push_back(std::move(action));
  }

  void Run(StateHook hook) override {
    const auto& list = actions[static_cast<size_t>(hook)];
    auto action = list.begin();
    // An action that is registered meanwhile waits for the next time.
    for (size_t left = list.size(); left > 0; --left) (*action++)();
  }

  std::array<std::list<Action>, kStateHookCount> actions;
};

}  // namespace rq::Norvo::FsmSystem

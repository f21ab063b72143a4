/*
 * Funnels the callbacks of a state into a single Run function that receives a StateHook, so a
 * derived state can treat them in one place. RegistrableState builds on this for states that take
 * their actions from outside: its registration methods pass an action to Register, which forwards
 * it to the derived class's Listen for that hook.
 */
#pragma once

#include <string>
#include <utility>

#include "engine/scene/callback.h"
#include "toolkit/fsm/state.h"

namespace rq::Norvo::FsmSystem {

/// Names one of a state's callbacks.
enum class StateHook { Awake, Enter, Exit, Update, LateUpdate, FixedUpdate, LateFixedUpdate, GraphPause, GraphResume };
// Must equal the number of StateHook values. MonoScriptState sizes a table by it and uses the hook
// as the index, so Enter, with value 1, selects the second entry.
inline constexpr size_t kStateHookCount = 9;

/// A state that treats all of its callbacks alike.
class HookedState : public State {
 public:
  explicit HookedState(std::string name = {}, Vec2 position = {}) : State(std::move(name), position) {}

 private:
  virtual void Run(StateHook hook) = 0;

  // These overrides are final, so a derived state cannot replace one callback and bypass Run.
  void OnStateAwake() final { Run(StateHook::Awake); }
  void OnStateEnter() final { Run(StateHook::Enter); }
  void OnStateExit() final { Run(StateHook::Exit); }
  void OnStateUpdate() final { Run(StateHook::Update); }
  void OnStateLateUpdate() final { Run(StateHook::LateUpdate); }
  void OnStateFixedUpdate() final { Run(StateHook::FixedUpdate); }
  void OnStateLateFixedUpdate() final { Run(StateHook::LateFixedUpdate); }
  void OnGraphPause() final { Run(StateHook::GraphPause); }
  void OnGraphResume() final { Run(StateHook::GraphResume); }
};

/// Gives `Kind` its chainable registrations; it takes them in `Listen<hook>`. One for a hook it lacks does not compile.
template <class Kind>
class RegistrableState : public HookedState {
 public:
  using HookedState::HookedState;

  Kind* RegisterOnStateAwake(Action action) { return Register<StateHook::Awake>(action); }
  Kind* RegisterOnStateEnter(Action action) { return Register<StateHook::Enter>(action); }
  Kind* RegisterOnStateExit(Action action) { return Register<StateHook::Exit>(action); }
  Kind* RegisterOnStateUpdate(Action action) { return Register<StateHook::Update>(action); }
  Kind* RegisterOnStateLateUpdate(Action action) { return Register<StateHook::LateUpdate>(action); }
  Kind* RegisterOnStateFixedUpdate(Action action) { return Register<StateHook::FixedUpdate>(action); }
  Kind* RegisterOnStateLateFixedUpdate(Action action) { return Register<StateHook::LateFixedUpdate>(action); }
  Kind* RegisterOnGraphPause(Action action) { return Register<StateHook::GraphPause>(action); }
  Kind* RegisterOnGraphResume(Action action) { return Register<StateHook::GraphResume>(action); }

 private:
  template <StateHook hook>
  Kind* Register(Action& action) {
    // Correct only when Kind itself derives from RegistrableState<Kind>, as static_cast makes no
    // check at run time.
    auto* const self = static_cast<Kind*>(this);
    // An empty action is dropped, and the caller still gets the state back, so a chain of
    // registrations carries on.
    if (action) self->template Listen<hook>(std::move(action));
    return self;
  }
};

}  // namespace rq::Norvo::FsmSystem

/*
 * Gives a state one event for each hook in a range fixed by the template arguments. Listen adds
 * code to an event, Run fires it, and Describe offers the same events to the data by name. All
 * three find an event by its hook's distance from the first, so they depend on the order of
 * StateHook.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "engine/scene/event.h"
#include "toolkit/fsm/hooked_state.h"

namespace rq::Norvo::FsmSystem {

/// A state with an event for each hook from `first` to `last`, which the data can wire and code can add to.
template <StateHook first, StateHook last>
class EngineEventStateOf final : public RegistrableState<EngineEventStateOf<first, last>> {
  using Base = RegistrableState<EngineEventStateOf>;

 public:
  using Base::Base;

  void Describe(Fields& fields) override {
    static constexpr std::array<std::string_view, kStateHookCount> kNames{
        "onStateAwake",       "onStateEnter",           "onStateExit",  "onStateUpdate", "onStateLateUpdate",
        "onStateFixedUpdate", "onStateLateFixedUpdate", "onGraphPause", "onGraphResume"};
    State::Describe(fields);
    // The names start at Awake but the events at the first hook, hence the shift: in
    // EngineEventStateLite, which starts at Enter, index 0 is named onStateEnter and index 1
    // onStateExit.
    for (size_t i = 0; i < events.size(); ++i) fields(kNames[static_cast<size_t>(first) + i], events[i]);
  }

 private:
  friend Base;

  static constexpr bool Has(StateHook hook) { return first <= hook && hook <= last; }
  static constexpr size_t IndexOf(StateHook hook) { return static_cast<size_t>(hook) - static_cast<size_t>(first); }

  template <StateHook hook>
  void Listen(Action action) {
    // The hook is a template argument here, so one outside the range fails to compile.
    static_assert(Has(hook), "This kind of state has no such event");
    events[IndexOf(hook)].Add(std::move(action));
  }

  void Run(StateHook hook) override {
    // Here the hook is known only at run time, and one outside the range is passed over. Without
    // the check its index would fall outside the array.
    if (Has(hook)) events[IndexOf(hook)].Invoke();
  }

  std::array<Event<>, IndexOf(last) + 1> events;
};

using EngineEventState = EngineEventStateOf<StateHook::Awake, StateHook::GraphResume>;
using EngineEventStateLite = EngineEventStateOf<StateHook::Enter, StateHook::Exit>;
using EngineEventStateOneUpdate = EngineEventStateOf<StateHook::Enter, StateHook::Update>;
using EngineEventStateMultiUpdate = EngineEventStateOf<StateHook::Enter, StateHook::LateFixedUpdate>;

}  // namespace rq::Norvo::FsmSystem

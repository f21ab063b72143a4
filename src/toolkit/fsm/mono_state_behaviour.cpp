/*
 * Lets a behaviour ask the graph of its attached state for a switch or a trigger. Requests go
 * through GraphIfCurrent and are dropped when the behaviour is unattached or its state is not the
 * graph's current one.
 */
#include "toolkit/fsm/mono_state_behaviour.h"

#include "toolkit/fsm/fsm_graph.h"
#include "toolkit/fsm/mono_script_state.h"

namespace rq::Norvo::FsmSystem {

std::shared_ptr<FsmGraph> MonoStateBehaviour::Graph() const {
  const auto attached = AttachedState();
  return attached ? attached->Graph() : nullptr;
}

void MonoStateBehaviour::SwitchState(std::shared_ptr<State> nextState) const {
  if (const auto graph = GraphIfCurrent()) graph->SwitchState(std::move(nextState));
}

void MonoStateBehaviour::SwitchState(std::string_view nextStateName) const {
  if (const auto graph = GraphIfCurrent()) graph->SwitchState(nextStateName);
}

void MonoStateBehaviour::SetTrigger(std::string_view trigger) const {
  if (const auto graph = GraphIfCurrent()) graph->SetTrigger(trigger);
}

void MonoStateBehaviour::SetTriggerFinished() const { SetTrigger(Transition::kFinishedName); }

std::shared_ptr<FsmGraph> MonoStateBehaviour::GraphIfCurrent() const {
  const auto graph = Graph();
  // During its OnStateExit the state is still current, so a request made there reaches the graph,
  // which applies its own rules.
  return graph && graph->CurrentState() == AttachedState() ? graph : nullptr;
}

}  // namespace rq::Norvo::FsmSystem

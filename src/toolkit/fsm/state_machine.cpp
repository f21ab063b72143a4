/*
 * Ties a graph to the life of a component. Awake registers the graph with FsmCenter, and the
 * Awake, first OnEnable or Start hook starts it, whichever the setting names. From then on
 * OnDisable records what it did to the graph, and the next OnEnable undoes that.
 */
#include "toolkit/fsm/state_machine.h"

#include <string>

#include "toolkit/fsm/fsm_center.h"

namespace rq::Norvo::FsmSystem {

void StateMachine::Describe(Fields& fields) {
  fields("firstStartGraphWhen", firstStartGraphWhen);
  fields("actionWhenDisable", actionWhenDisable);
  fields("graph", graph);
  fields("useUpdate", useUpdate);
  fields("useLateUpdate", useLateUpdate);
  fields("useFixedUpdate", useFixedUpdate);
  fields("useLateFixedUpdate", useLateFixedUpdate);

  // The graph controls are offered by name as well; here SwitchState takes a state's name, not a
  // pointer.
  fields.Method("StartGraph", [this] { StartGraph(); });
  fields.Method("StopGraph", [this] { StopGraph(); });
  fields.Method("PauseGraph", [this] { PauseGraph(); });
  fields.Method("ResumeGraph", [this] { ResumeGraph(); });
  fields.Method<std::string>("SwitchState", [this](const std::string& name) { SwitchState(name); });
  fields.Method<std::string>("SetTrigger", [this](const std::string& trigger) { SetTrigger(trigger); });
  fields.Method("SetTriggerFinished", [this] { SetTriggerFinished(); });
}

FsmGraph& StateMachine::Graph() const {
  if (!graph) throw NullReferenceError("The state machine has no graph");
  return *graph;
}

// Without a graph this only logs. Registration comes before the start, so a graph due at Awake is
// already registered when it starts running.
void StateMachine::Awake() {
  if (!graph) return Log::Error("StateMachine cannot start because graph is null");
  FsmCenter::RegisterFsmGraph(this, graph, useUpdate, useLateUpdate, useFixedUpdate, useLateFixedUpdate);
  StartIfDue(FirstStartGraphWhen::Awake);
}

void StateMachine::OnEnable() {
  // The exchange clears the flag and yields its old value, so the first enable can only start the
  // graph and the resume logic below waits for later ones.
  if (std::exchange(firstEnable, false)) return StartIfDue(FirstStartGraphWhen::FirstEnable);
  if (actionExecutedWhenDisable == ActionWhenDisable::StopGraph) StartGraph();
  if (actionExecutedWhenDisable == ActionWhenDisable::PauseGraph) ResumeGraph();
}

void StateMachine::OnDisable() {
  if (!graph || actionWhenDisable == ActionWhenDisable::None) return;
  // Kept apart from the setting, which may change while disabled. With PauseGraph, disabling
  // pauses and records PauseGraph, and the next enable resumes. With no graph nothing is recorded,
  // so OnEnable does not reach the throwing Graph().
  actionExecutedWhenDisable = actionWhenDisable;
  actionWhenDisable == ActionWhenDisable::StopGraph ? StopGraph() : PauseGraph();
}

void StateMachine::OnDestroy() {
  if (!graph) return;
  FsmCenter::UnRegisterFsmGraph(this);
  StopGraph();
}

// Each hook passes its own moment, so at most one of them matches; None matches no hook.
void StateMachine::StartIfDue(FirstStartGraphWhen now) {
  if (graph && firstStartGraphWhen == now) StartGraph();
}

}  // namespace rq::Norvo::FsmSystem

/*
 * Declares a component that wraps one graph: settings filled through Describe, lifecycle hooks
 * that drive the graph, and public calls that forward to it. The forwarding calls go through
 * Graph(), which checks the pointer, while the hooks test the pointer themselves and so tolerate a
 * missing graph.
 */
#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "engine/scene/component.h"
#include "toolkit/fsm/fsm_graph.h"

namespace rq::Norvo::FsmSystem {

/// Owns a graph that is given in the data, and starts, pauses and stops it along with its own life.
class StateMachine final : public Component {
 public:
  // The hook that makes the first start. With None the first start is left to a caller of
  // StartGraph.
  enum class FirstStartGraphWhen { None, Awake, FirstEnable, Start };
  BOOST_DESCRIBE_NESTED_ENUM(FirstStartGraphWhen, None, Awake, FirstEnable, Start)
  enum class ActionWhenDisable { None, PauseGraph, StopGraph };
  BOOST_DESCRIBE_NESTED_ENUM(ActionWhenDisable, None, PauseGraph, StopGraph)

  void Describe(Fields& fields) override;

  /// Throws `NullReferenceError`, as all of the following do, when the data gave it none.
  FsmGraph& Graph() const;

  void StartGraph() const { Graph().StartGraph(); }
  void StopGraph() const { Graph().StopGraph(); }
  void PauseGraph() const { Graph().PauseGraph(); }
  void ResumeGraph() const { Graph().ResumeGraph(); }
  void SwitchState(std::shared_ptr<State> nextState) const { Graph().SwitchState(std::move(nextState)); }
  void SwitchState(std::string_view stateName) const { Graph().SwitchState(stateName); }
  void SetTrigger(std::string_view trigger) const { Graph().SetTrigger(trigger); }
  void SetTriggerFinished() const { Graph().SetTriggerFinished(); }

  // The template only passes its type on; the lookup and the handling of a wrong type belong to
  // the graph.
  template <class T = State>
  std::shared_ptr<T> GetState(std::string_view stateName) const {
    return Graph().GetState<T>(stateName);
  }
  std::shared_ptr<AnyState> GetAnyState(std::string_view stateName) const { return Graph().GetAnyState(stateName); }

 private:
  void Awake() override;
  void OnEnable() override;
  void Start() override { StartIfDue(FirstStartGraphWhen::Start); }
  void OnDisable() override;
  void OnDestroy() override;

  void StartIfDue(FirstStartGraphWhen now);

  // By default the graph starts in Start, pauses while the component is disabled and takes part in
  // the plain update only.
  FirstStartGraphWhen firstStartGraphWhen = FirstStartGraphWhen::Start;
  ActionWhenDisable actionWhenDisable = ActionWhenDisable::PauseGraph;
  std::shared_ptr<FsmGraph> graph;
  // These four are handed to FsmCenter once, in Awake, as the graph is registered.
  bool useUpdate = true;
  bool useLateUpdate = false;
  bool useFixedUpdate = false;
  bool useLateFixedUpdate = false;

  // True until the first OnEnable has run.
  bool firstEnable = true;
  // What the last effective OnDisable did. None means that OnEnable has nothing to undo.
  ActionWhenDisable actionExecutedWhenDisable = ActionWhenDisable::None;
};

}  // namespace rq::Norvo::FsmSystem

#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/component.h"

namespace rq::Norvo::FsmSystem {

class FsmGraph;
class MonoScriptState;
class State;

/// A component that hears the callbacks of the `MonoScriptState` it is attached to, while it is active and enabled.
class MonoStateBehaviour : public Component {
 public:
  /// Null while it is not attached.
  std::shared_ptr<MonoScriptState> AttachedState() const { return state.lock(); }
  std::shared_ptr<FsmGraph> Graph() const;

  /// These reach the graph only while the behaviour's state is the current one.
  void SwitchState(std::shared_ptr<State> nextState) const;
  void SwitchState(std::string_view nextStateName) const;
  void SetTrigger(std::string_view trigger) const;
  void SetTriggerFinished() const;

 protected:
  /// Once in its life, after it is first attached, enabled or not.
  virtual void OnStateAwake() {}
  virtual void OnStateEnter() {}
  virtual void OnStateExit() {}
  virtual void OnStateUpdate() {}
  virtual void OnStateLateUpdate() {}
  virtual void OnStateFixedUpdate() {}
  virtual void OnStateLateFixedUpdate() {}
  virtual void OnGraphPause() {}
  virtual void OnGraphResume() {}
  virtual void OnAddToState() {}
  virtual void OnRemoveFromState() {}

 private:
  friend class MonoScriptState;

  std::shared_ptr<FsmGraph> GraphIfCurrent() const;

  std::weak_ptr<MonoScriptState> state;
  bool isAwaken = false;
};

}  // namespace rq::Norvo::FsmSystem

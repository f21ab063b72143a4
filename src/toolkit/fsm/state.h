#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "base/ordered_map.h"
#include "engine/assets/describable.h"
#include "toolkit/fsm/transition.h"

namespace rq::Norvo::FsmSystem {

class FsmGraph;

/// A state's role. One normal state at a time is current; the transitions of an any state fire from whichever that is;
/// a parallel state runs alongside for as long as the graph does.
enum class StateType { Normal, Any, Parallel };
BOOST_DESCRIBE_ENUM(StateType, Normal, Any, Parallel)

/// A node of a graph, held by shared pointer. What one of its callbacks throws is logged, and the graph goes on.
class State : public Describable, public std::enable_shared_from_this<State> {
 public:
  static constexpr std::int64_t kEmptyId = -1;     ///< No state.
  static constexpr std::int64_t kUndefinedId = 0;  ///< Not numbered by any graph.

  /// The names of the stored fields.
  static constexpr std::string_view kFnId = "id";
  static constexpr std::string_view kFnName = "name";
  static constexpr std::string_view kFnPosition = "position";

  State(const State&) = delete;
  State& operator=(const State&) = delete;

  std::int64_t Id() const { return id; }
  /// Unique within its graph.
  const std::string& Name() const { return name; }
  StateType Type() const { return stateType; }
  /// The graph that it was added to, if any.
  std::shared_ptr<FsmGraph> Graph() const { return fsmGraph.lock(); }

  void Describe(Fields& fields) override {
    fields(kFnId, id);
    fields(kFnName, name);
    fields(kFnPosition, position);
  }

  /// Its place in a drawing of the graph.
  Vec2 position{0};

 protected:
  explicit State(std::string name = {}, Vec2 position = {}) : position(position), name(std::move(name)) {}

  /// Once in its life, before it is first entered.
  virtual void OnStateAwake() {}
  virtual void OnStateEnter() {}
  virtual void OnStateExit() {}
  /// The updates begin with the frame, or the fixed step, after the one in which it was entered.
  virtual void OnStateUpdate() {}
  virtual void OnStateLateUpdate() {}
  virtual void OnStateFixedUpdate() {}
  virtual void OnStateLateFixedUpdate() {}
  virtual void OnGraphPause() {}
  virtual void OnGraphResume() {}

 private:
  friend class FsmGraph;
  using TransitionMap = OrderedMap<std::string, std::shared_ptr<Transition>>;

  std::int64_t id = kUndefinedId;
  std::string name;
  StateType stateType = StateType::Normal;
  bool isAwaken = false;
  std::weak_ptr<FsmGraph> fsmGraph;
  TransitionMap dictTransitionByName;
  std::int64_t onStateEnterFrameCount = 0;
  std::int64_t onStateEnterFixedFrameCount = 0;
};

/// The origin of transitions that can fire from every state.
class AnyState final : public State {
 public:
  explicit AnyState(std::string name = {}, Vec2 position = {}) : State(std::move(name), position) {}

  void Describe(Fields& fields) override {
    State::Describe(fields);
    fields("canTransitionToSelf", canTransitionToSelf);
  }

  /// Whether a transition that leads to the current state leaves and enters it again, or is ignored.
  bool canTransitionToSelf = true;
};

}  // namespace rq::Norvo::FsmSystem

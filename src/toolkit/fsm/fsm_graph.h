#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "toolkit/fsm/state.h"

namespace rq::Norvo::FsmSystem {

enum class FsmGraphStatus { Stop, Running, Pause };

/// The operation in progress.
enum class GraphActionFlag { None, Transitioning, Starting, Stopping, Pausing, Resuming };
BOOST_DESCRIBE_ENUM(GraphActionFlag, None, Transitioning, Starting, Stopping, Pausing, Resuming)

/// A request that waits for the operation in progress; `AddRemove` is a batch of edits.
enum class GraphActionQueueType { None, Transition, Start, Stop, Pause, Resume, Restart, AddRemove };
BOOST_DESCRIBE_ENUM(GraphActionQueueType, None, Transition, Start, Stop, Pause, Resume, Restart, AddRemove)

/// A state machine of named states and named transitions. Misuse is logged and changes nothing. Main thread only.
///
/// What a state asks for while the graph is starting, stopping, pausing, resuming or switching is done right after
/// that: one switch or graph operation, and any number of edits. From an update callback all takes effect at once.
///
///     graph->AddNormalState<ActionState>("Play", 0, 0)->RegisterOnStateEnter([this] { Begin(); });
///     graph->AddTransition("Play", "time_out", "Lose");
class FsmGraph : public std::enable_shared_from_this<FsmGraph> {
 public:
  using StatePtr = std::shared_ptr<State>;

  /// The names of the stored fields.
  static constexpr std::string_view kFnListTransition = "listTransition";
  static constexpr std::string_view kFnListNormalState = "listNormalState";
  static constexpr std::string_view kFnListAnyState = "listAnyState";
  static constexpr std::string_view kFnListParallelState = "listParallelState";
  static constexpr std::string_view kFnStateIdSeq = "stateIdSeq";
  static constexpr std::string_view kFnTransitionIdSeq = "transitionIdSeq";
  static constexpr std::string_view kFnEntryStateId = "entryStateId";

  /// An empty, stopped graph. Graphs are shared, so that one outlasts a callback that drops it.
  static std::shared_ptr<FsmGraph> Create();
  FsmGraph(const FsmGraph&) = delete;
  FsmGraph& operator=(const FsmGraph&) = delete;

  /// Adding a state gives it back, or null if it is null or its name is taken. The forms that make the state give it
  /// back in any case.
  template <std::derived_from<State> T>
  std::shared_ptr<T> AddNormalState(std::shared_ptr<T> state) {
    return AddState(state, StateType::Normal) ? state : nullptr;
  }
  template <std::derived_from<State> T>
  std::shared_ptr<T> AddNormalState(std::string stateName, Vec2 statePos = {}) {
    return AddNew(std::make_shared<T>(), StateType::Normal, std::move(stateName), statePos);
  }
  template <std::derived_from<State> T>
  std::shared_ptr<T> AddNormalState(std::string stateName, float statePosX, float statePosY) {
    return AddNormalState<T>(std::move(stateName), {statePosX, statePosY});
  }

  /// A parallel state that joins a running graph is updated but not entered.
  template <std::derived_from<State> T>
  std::shared_ptr<T> AddParallelState(std::shared_ptr<T> state) {
    return AddState(state, StateType::Parallel) ? state : nullptr;
  }
  template <std::derived_from<State> T>
  std::shared_ptr<T> AddParallelState(std::string stateName, Vec2 statePos = {}) {
    return AddNew(std::make_shared<T>(), StateType::Parallel, std::move(stateName), statePos);
  }
  template <std::derived_from<State> T>
  std::shared_ptr<T> AddParallelState(std::string stateName, float statePosX, float statePosY) {
    return AddParallelState<T>(std::move(stateName), {statePosX, statePosY});
  }

  std::shared_ptr<AnyState> AddAnyState(std::shared_ptr<AnyState> state);
  std::shared_ptr<AnyState> AddAnyState(std::string stateName, Vec2 statePos = {});
  std::shared_ptr<AnyState> AddAnyState(std::string stateName, float statePosX, float statePosY);
  std::shared_ptr<AnyState> AddAnyState(std::string stateName, bool canTransitionToSelf, Vec2 statePos);
  std::shared_ptr<AnyState> AddAnyState(std::string stateName, bool canTransitionToSelf, float statePosX,
                                        float statePosY);

  /// Removes a state other than the current one, with its own transitions; those that lead to it no longer fire.
  void RemoveState(StatePtr state);
  void RemoveState(std::string_view stateName) { RemoveState(GetState(stateName)); }
  void RemoveState(std::int64_t stateId);

  /// The state of that name, in any role, or null.
  StatePtr GetState(std::string_view stateName);
  /// Also null, after an error line, if it is of another kind.
  template <std::derived_from<State> T>
  std::shared_ptr<T> GetState(std::string_view stateName) {
    const auto state = GetState(stateName);
    auto typed = std::dynamic_pointer_cast<T>(state);
    if (state && !typed) ReportWrongKind(*state, typeid(T));
    return typed;
  }
  std::shared_ptr<AnyState> GetAnyState(std::string_view stateName) { return GetState<AnyState>(stateName); }

  /// Names are unique per normal state, and across all any states. A transition without a target never fires.
  void AddTransition(StatePtr originState, std::string transitionName, StatePtr targetState = nullptr);
  void AddTransition(std::string originStateName, std::string transitionName, std::string targetStateName = {});
  /// Adds the transition if it is not there, and gives it the target if one is named.
  void SetTransition(StatePtr originState, std::string transitionName, StatePtr targetState = nullptr);
  void SetTransition(std::string originStateName, std::string transitionName, std::string targetStateName = {});
  void RemoveTransition(std::string originStateName, std::string transitionName);
  void RemoveAnyTransition(std::string transitionName);

  /// The normal state that the next start enters.
  void SetEntryState(const StatePtr& state);
  void SetEntryState(std::string_view stateName);

  /// Empties a stopped graph and starts its numbering afresh.
  void ClearGraph();

  /// Each does nothing where the status does not call for it.
  void StartGraph();
  void StopGraph();
  void PauseGraph();
  void ResumeGraph();
  void RestartGraph();

  /// Leaves the current state of a running graph and enters a normal one, which may be the same.
  void SwitchState(StatePtr state);
  void SwitchState(std::string_view stateName);
  /// Fires the current state's transition of that name, or else an any state's.
  void SetTrigger(std::string_view trigger);
  void SetTriggerFinished() { SetTrigger(Transition::kFinishedName); }

  /// The passes, which `FsmCenter` runs. Each reaches the parallel states that were there when it began.
  void UpdateGraph();
  void LateUpdateGraph();
  void FixedUpdateGraph();
  void LateFixedUpdateGraph();

  FsmGraphStatus GraphStatus() const { return graphStatus; }
  StatePtr CurrentState() const { return currentState; }
  StatePtr PrevState() const { return prevState; }
  /// Set only while the old state of a switch is being left.
  StatePtr NextState() const { return nextState; }
  /// What the last trigger that found one chose.
  std::shared_ptr<const Transition> LastTransition() const { return lastTransition; }
  /// Empty when there is no such state.
  std::string_view CurrentStateName() const { return NameOf(currentState); }
  std::string_view PrevStateName() const { return NameOf(prevState); }
  std::string_view NextStateName() const { return NameOf(nextState); }

  void Describe(Fields& fields);
  void BeforeWrite();
  /// Throws `ArgumentError` for an empty entry, and for a repeated state id, state name or transition name.
  void AfterRead();

 private:
  using StateList = std::vector<StatePtr>;
  using StateCallback = void (State::*)();
  enum class IfPresent { Refuse, Keep };

  FsmGraph() = default;

  static std::string_view NameOf(const StatePtr& state) { return state ? state->Name() : std::string_view(); }
  static void ReportWrongKind(const State& state, const std::type_info& wanted);

  template <class T>
  std::shared_ptr<T> AddNew(std::shared_ptr<T> state, StateType role, std::string name, Vec2 position) {
    static_cast<State&>(*state).name = std::move(name);
    state->position = position;
    AddState(state, role);
    return state;
  }
  bool AddState(const StatePtr& state, StateType role);
  void Enrol(const StatePtr& state, StateType role);
  void Link(const StatePtr& origin, const std::string& name, const StatePtr& target, IfPresent ifPresent);
  void Link(const std::string& originName, const std::string& name, const std::string& targetName, IfPresent ifPresent);
  bool AcceptsTransition(State& origin, const std::string& name, IfPresent ifPresent);
  void Connect(State& origin, const std::string& name, const StatePtr& target);
  StatePtr RequireOrigin(const std::string& originName);
  State::TransitionMap& TransitionsOf(State& state);
  StatePtr StateWithId(std::int64_t id) const;
  bool Owns(const State& state) const { return state.Graph().get() == this; }
  void Initialize();
  void PublishParallelStates();

  bool IsBusy() const { return graphActionFlag != GraphActionFlag::None; }
  /// Runs `body` as an operation and then what it queued, or queues `kind` if another is in progress.
  template <class Body>
  void Operate(GraphActionQueueType kind, Body body);
  /// Takes a slot of the queue, or warns. Returns whether it did.
  bool Enqueue(GraphActionQueueType kind);
  void Defer(std::function<void()> edit);
  void HandleQueue();
  void Perform(GraphActionQueueType kind);
  void RunStart();
  void RunStop();
  void Announce(GraphActionFlag flag, FsmGraphStatus status, StateCallback callback);
  void RunPass(StateCallback callback, std::int64_t State::* stamp, std::int64_t counter);
  static void Enter(State& state);
  static void Call(State& state, StateCallback callback);

  // What is stored. But for the parallel states, the lists are current only after reading and before writing.
  std::vector<std::shared_ptr<Transition>> listTransition;
  StateList listNormalState;
  std::vector<std::shared_ptr<AnyState>> listAnyState;
  StateList listParallelState;
  std::int64_t stateIdSeq = 0;
  std::int64_t transitionIdSeq = 0;
  std::int64_t entryStateId = State::kEmptyId;

  // Built from the lists on first use.
  bool isInitialized = false;
  OrderedMap<std::int64_t, StatePtr> dictStateById;
  OrderedMap<std::string, StatePtr> dictStateByName;
  State::TransitionMap dictAnyTransitionByName;
  std::shared_ptr<const StateList> parallelSnapshot;  // Replaced, never changed, so that a pass can hold on to it.

  FsmGraphStatus graphStatus = FsmGraphStatus::Stop;
  StatePtr currentState;
  StatePtr prevState;
  StatePtr nextState;
  std::shared_ptr<Transition> lastTransition;
  GraphActionFlag graphActionFlag = GraphActionFlag::None;
  GraphActionQueueType graphActionQueue1 = GraphActionQueueType::None;
  GraphActionQueueType graphActionQueue2 = GraphActionQueueType::None;
  StatePtr stateForTransitionQueue;
  std::vector<std::function<void()>> addRemoveActionQueue;
  bool handingQueue = false;
};

}  // namespace rq::Norvo::FsmSystem

template <>
struct rq::Codec<std::shared_ptr<rq::Norvo::FsmSystem::FsmGraph>> {
  static void Read(const Data& data, std::shared_ptr<Norvo::FsmSystem::FsmGraph>& graph, const Linker& linker);
  static Data Write(const std::shared_ptr<Norvo::FsmSystem::FsmGraph>& graph);
};

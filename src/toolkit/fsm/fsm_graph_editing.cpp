/*
 * Builds and edits a state graph: states are enrolled under an id and a name, and transitions are
 * stored under their names. An edit made while IsBusy() is true goes to Defer as a closure that
 * calls the same method again, so its checks run against the graph as it is by then. Lookups by
 * name go through GetState, which first calls Initialize to enrol the stored lists. Any states
 * share one transition dictionary, and Parallel states can neither start nor receive a transition.
 */
#include "base/log.h"
#include "engine/assets/types.h"
#include "toolkit/fsm/fsm_graph.h"

namespace rq::Norvo::FsmSystem {
namespace {

constexpr std::string_view kParallelTransitionError = "Parallel state cannot have transition";

bool CheckTransitionName(const std::string& name) {
  if (name.empty()) Log::Error("Transition name cannot empty");
  return !name.empty();
}

bool CheckOriginName(const std::string& name) {
  if (name.empty()) Log::Error("Origin state name cannot empty");
  return !name.empty();
}

}  // namespace

// Enrol calls weak_from_this and Operate calls shared_from_this, so a graph has to be owned by a
// shared_ptr from the start.
std::shared_ptr<FsmGraph> FsmGraph::Create() { return std::shared_ptr<FsmGraph>(new FsmGraph()); }

std::shared_ptr<AnyState> FsmGraph::AddAnyState(std::shared_ptr<AnyState> state) {
  return AddState(state, StateType::Any) ? state : nullptr;
}

std::shared_ptr<AnyState> FsmGraph::AddAnyState(std::string stateName, Vec2 statePos) {
  return AddAnyState(std::move(stateName), true, statePos);
}

std::shared_ptr<AnyState> FsmGraph::AddAnyState(std::string stateName, float statePosX, float statePosY) {
  return AddAnyState(std::move(stateName), true, statePosX, statePosY);
}

std::shared_ptr<AnyState> FsmGraph::AddAnyState(std::string stateName, bool canTransitionToSelf, Vec2 statePos) {
  const auto state = std::make_shared<AnyState>(std::move(stateName), statePos);
  state->canTransitionToSelf = canTransitionToSelf;
  AddAnyState(state);
  return state;
}

std::shared_ptr<AnyState> FsmGraph::AddAnyState(std::string stateName, bool canTransitionToSelf, float statePosX,
                                                float statePosY) {
  return AddAnyState(std::move(stateName), canTransitionToSelf, {statePosX, statePosY});
}

bool FsmGraph::AddState(const StatePtr& state, StateType role) {
  if (!state) {
    Log::Error("Cannot add null state");
    return false;
  }
  // The caller gets true before the name is checked; a duplicate is only reported when the closure
  // runs. The closure copies the pointer, which keeps the state alive until then.
  if (IsBusy()) {
    Defer([=, this] { AddState(state, role); });
    return true;
  }
  if (state->Graph()) {
    Log::Error("State is already in {} graph", Owns(*state) ? "this" : "another");
    return true;
  }
  // GetState also initialises the graph, so names read from storage are in the dictionary before
  // this comparison.
  if (GetState(state->name)) {
    Log::Error("Can't add state because of the duplicate name: {}", state->name);
    return false;
  }
  // Removal does not free an id: after adding 1 and 2 and removing 2, the next state gets 3. A
  // transition that still targets 2 then finds no state instead of a wrong one.
  state->id = ++stateIdSeq;
  // Transitions kept from an earlier graph hold that graph's ids, which could match unrelated
  // states here.
  state->dictTransitionByName.Clear();
  Enrol(state, role);
  // This list is kept current by the edits themselves, unlike the normal and any lists, which
  // BeforeWrite rebuilds from the dictionaries.
  if (role == StateType::Parallel) {
    listParallelState.push_back(state);
    PublishParallelStates();
  }
  return true;
}

// The id must be set and the name known to be unused before this call, since both become keys. The
// reference back to the graph is weak, so graph and state do not keep each other alive.
void FsmGraph::Enrol(const StatePtr& state, StateType role) {
  state->stateType = role;
  state->fsmGraph = weak_from_this();
  dictStateById.Add(state->id, state);
  dictStateByName.Add(state->name, state);
}

// Publishes a new list and leaves the old one untouched, so a RunPass that holds the previous
// snapshot can finish its walk.
void FsmGraph::PublishParallelStates() { parallelSnapshot = std::make_shared<const StateList>(listParallelState); }

void FsmGraph::RemoveState(StatePtr state) {
  if (!state) return;
  if (IsBusy()) return Defer([=, this] { RemoveState(state); });
  if (state == currentState) return Log::Error("Cannot remove current state");
  if (!Owns(*state)) return Log::Error("State does not belong to {} graph", state->Graph() ? "this" : "any");

  Initialize();
  state->fsmGraph.reset();
  state->dictTransitionByName.Clear();
  if (StateWithId(state->id) != state) return;  // Left over from before a clearing; its id and name are another's now.
  dictStateById.Remove(state->id);
  dictStateByName.Remove(state->name);
  // Any transitions live outside the state, so those it originates are picked out by originId.
  // Transitions that target it stay, and SetTrigger finds no state for their id.
  dictAnyTransitionByName.RemoveIf([&](auto&, const auto& transition) { return transition->originId == state->id; });
  if (std::erase(listParallelState, state) > 0) PublishParallelStates();
}

void FsmGraph::RemoveState(std::int64_t stateId) {
  // StateWithId does not initialise, so without this call a graph that was just read would look
  // empty. An unknown id gives null, which the other overload ignores.
  Initialize();
  RemoveState(StateWithId(stateId));
}

FsmGraph::StatePtr FsmGraph::GetState(std::string_view stateName) {
  Initialize();
  const auto* found = dictStateByName.Find(stateName);
  return found ? *found : nullptr;
}

FsmGraph::StatePtr FsmGraph::StateWithId(std::int64_t id) const {
  const auto* found = dictStateById.Find(id);
  return found ? *found : nullptr;
}

void FsmGraph::ReportWrongKind(const State& state, const std::type_info& wanted) {
  // typeid on a reference to a polymorphic object gives its dynamic type, so the message names the
  // state's real class.
  Log::Error("{} state is not of type {}, correct type is {}", state.name, Types::NameOf(wanted),
             Types::NameOf(typeid(state)));
}

void FsmGraph::AddTransition(StatePtr originState, std::string transitionName, StatePtr targetState) {
  Link(originState, transitionName, targetState, IfPresent::Refuse);
}

void FsmGraph::AddTransition(std::string originStateName, std::string transitionName, std::string targetStateName) {
  Link(originStateName, transitionName, targetStateName, IfPresent::Refuse);
}

void FsmGraph::SetTransition(StatePtr originState, std::string transitionName, StatePtr targetState) {
  Link(originState, transitionName, targetState, IfPresent::Keep);
}

void FsmGraph::SetTransition(std::string originStateName, std::string transitionName, std::string targetStateName) {
  Link(originStateName, transitionName, targetStateName, IfPresent::Keep);
}

// Both ends are tested for ownership because a caller can pass a state of another graph. The
// overload that takes names needs no such test, as it looks both up in this graph.
void FsmGraph::Link(const StatePtr& origin, const std::string& name, const StatePtr& target, IfPresent ifPresent) {
  if (!CheckTransitionName(name)) return;
  if (!origin) return Log::Error("Origin state cannot null");
  if (IsBusy()) return Defer([=, this] { Link(origin, name, target, ifPresent); });

  Initialize();
  if (!Owns(*origin)) return Log::Error("OriginState does not belong to this fsmGraph");
  if (!AcceptsTransition(*origin, name, ifPresent)) return;
  if (target && !Owns(*target)) return Log::Error("TargetState does not belong to this fsmGraph");
  Connect(*origin, name, target);
}

void FsmGraph::Link(const std::string& originName, const std::string& name, const std::string& targetName,
                    IfPresent ifPresent) {
  if (!CheckTransitionName(name) || !CheckOriginName(originName)) return;
  if (IsBusy()) return Defer([=, this] { Link(originName, name, targetName, ifPresent); });

  const auto origin = RequireOrigin(originName);
  if (!origin || !AcceptsTransition(*origin, name, ifPresent)) return;
  // An empty target name asks for no target and is accepted, whereas a name that matches nothing
  // is an error.
  const auto target = targetName.empty() ? nullptr : GetState(targetName);
  if (!target && !targetName.empty()) return Log::Error("Target state not found with name: {}", targetName);
  Connect(*origin, name, target);
}

FsmGraph::StatePtr FsmGraph::RequireOrigin(const std::string& originName) {
  auto origin = GetState(originName);
  if (!origin) Log::Error("Origin state not found with name: {}", originName);
  return origin;
}

// Refuse rejects a name that the origin's map already holds. Any states share a map, so once one
// of them has "hit", a second cannot add "hit" either. Keep lets the name through, and Connect
// reuses the existing transition with its id.
bool FsmGraph::AcceptsTransition(State& origin, const std::string& name, IfPresent ifPresent) {
  if (origin.stateType == StateType::Parallel) {
    Log::Error(kParallelTransitionError);
    return false;
  }
  if (ifPresent == IfPresent::Refuse && TransitionsOf(origin).ContainsKey(name)) {
    Log::Error("Duplicated transition name");
    return false;
  }
  return true;
}

void FsmGraph::Connect(State& origin, const std::string& name, const StatePtr& target) {
  // Tested before GetOrAdd, so a refused target leaves no empty entry in the map.
  if (target && target->stateType == StateType::Parallel) return Log::Error(kParallelTransitionError);
  // The reference points into the map, so the assignment below stores the new transition there. A
  // null value marks a name that was just added.
  auto& transition = TransitionsOf(origin).GetOrAdd(name);
  if (!transition) {
    transition = std::make_shared<Transition>(Transition{.id = ++transitionIdSeq, .originId = origin.id, .name = name});
  }
  // With a null target, a transition that leads to state 3 goes on leading to 3.
  if (target) transition->targetId = target->id;
}

State::TransitionMap& FsmGraph::TransitionsOf(State& state) {
  return state.stateType == StateType::Any ? dictAnyTransitionByName : state.dictTransitionByName;
}

void FsmGraph::RemoveTransition(std::string originStateName, std::string transitionName) {
  if (!CheckTransitionName(transitionName) || !CheckOriginName(originStateName)) return;
  if (IsBusy()) return Defer([=, this] { RemoveTransition(originStateName, transitionName); });
  if (const auto origin = RequireOrigin(originStateName)) TransitionsOf(*origin).Remove(transitionName);
}

void FsmGraph::RemoveAnyTransition(std::string transitionName) {
  if (!CheckTransitionName(transitionName)) return;
  if (IsBusy()) return Defer([=, this] { RemoveAnyTransition(transitionName); });
  Initialize();
  // The name alone identifies the entry, because it is unique across the Any states.
  dictAnyTransitionByName.Remove(transitionName);
}

void FsmGraph::SetEntryState(const StatePtr& state) {
  if (!state) return Log::Error("Cannot set entry state null");
  Initialize();
  if (!Owns(*state)) return Log::Error("Cannot set entry state because state does not belong to this graph");
  if (state->stateType != StateType::Normal) return Log::Error("Cannot set entry state because state is not normal");
  // Only an id is written, so this needs no deferral: RunStart reads it at the next start, and the
  // current state is not affected.
  entryStateId = state->id;
}

void FsmGraph::SetEntryState(std::string_view stateName) {
  const auto state = GetState(stateName);
  if (!state) return Log::Error("State not found with name: {}", stateName);
  SetEntryState(state);
}

void FsmGraph::ClearGraph() {
  // RunStop sets Stop before it calls OnStateExit, so a clearing requested in that callback passes
  // this test and is deferred by the next one.
  if (graphStatus != FsmGraphStatus::Stop) return Log::Error("Can only clear graph while stopping");
  if (IsBusy()) return Defer([this] { ClearGraph(); });

  // With the flag lowered, the next Initialize publishes a new snapshot in place of the null set
  // below.
  isInitialized = false;
  stateIdSeq = 0;
  transitionIdSeq = 0;
  entryStateId = State::kEmptyId;
  listTransition.clear();
  listNormalState.clear();
  listAnyState.clear();
  listParallelState.clear();
  dictStateById.Clear();
  dictStateByName.Clear();
  dictAnyTransitionByName.Clear();
  parallelSnapshot = nullptr;
}

}  // namespace rq::Norvo::FsmSystem

/*
 * Converts a graph to its stored form and back. Only the lists, the id counters and the entry id
 * are stored, so BeforeWrite rebuilds lists from the dictionaries and Initialize later fills the
 * dictionaries from the lists. AfterRead rejects inconsistent data and raises the counters, but
 * enrols nothing; that waits for the first call that needs it.
 */
#include <algorithm>
#include <set>

#include "base/log.h"
#include "toolkit/fsm/fsm_graph.h"

namespace rq::Norvo::FsmSystem {

void FsmGraph::Describe(Fields& fields) {
  fields(kFnListTransition, listTransition);
  fields(kFnListNormalState, listNormalState);
  fields(kFnListAnyState, listAnyState);
  fields(kFnListParallelState, listParallelState);
  fields(kFnStateIdSeq, stateIdSeq);
  fields(kFnTransitionIdSeq, transitionIdSeq);
  fields(kFnEntryStateId, entryStateId);
}

void FsmGraph::BeforeWrite() {
  // Before initialisation the lists still hold what was read and the dictionaries are empty, so a
  // rebuild would lose the stored data.
  if (!isInitialized) return;
  listTransition.clear();
  listNormalState.clear();
  listAnyState.clear();
  for (const auto& [id, state] : dictStateById) {
    if (state->stateType == StateType::Any) listAnyState.push_back(std::static_pointer_cast<AnyState>(state));
    if (state->stateType != StateType::Normal) continue;
    listNormalState.push_back(state);
    for (const auto& [name, transition] : state->dictTransitionByName) listTransition.push_back(transition);
  }
  // Any states keep their transitions in this shared map, so it is written once, outside the loop
  // over states.
  for (const auto& [name, transition] : dictAnyTransitionByName) listTransition.push_back(transition);
}

void FsmGraph::AfterRead() {
  std::set<std::int64_t> ids;
  std::set<std::string_view> names;
  const auto checkState = [&](const StatePtr& state) {
    if (!state) throw ArgumentError("a state is empty");
    if (!ids.insert(state->id).second) throw ArgumentError(fmt::format("the state id {} is repeated", state->id));
    if (!names.insert(state->name).second) throw ArgumentError("the state name '" + state->name + "' is repeated");
    stateIdSeq = std::max(stateIdSeq, state->id);  // Or a state added later could be given the same id.
  };
  std::ranges::for_each(listAnyState, checkState);
  // Copied before the other states are checked, so it holds the ids of Any states alone.
  const auto anyIds = ids;
  std::ranges::for_each(listNormalState, checkState);
  std::ranges::for_each(listParallelState, checkState);

  std::set<std::pair<std::int64_t, std::string_view>> edges;
  for (const auto& transition : listTransition) {
    if (!transition) throw ArgumentError("a transition is empty");
    // The any states share their transitions' names, so they count as one origin.
    const auto origin = anyIds.contains(transition->originId) ? *anyIds.begin() : transition->originId;
    // With Any states 4 and 7, a "hit" from each counts twice for origin 4 and is refused. A
    // transition of unknown origin passes here; Initialize logs it and leaves it out.
    if (ids.contains(origin) && !edges.emplace(origin, transition->name).second) {
      throw ArgumentError("the transition name '" + transition->name + "' is repeated");
    }
    transitionIdSeq = std::max(transitionIdSeq, transition->id);
  }
}

void FsmGraph::Initialize() {
  if (std::exchange(isInitialized, true)) return;
  for (const auto& state : listNormalState) Enrol(state, StateType::Normal);
  for (const auto& state : listParallelState) Enrol(state, StateType::Parallel);
  for (const auto& state : listAnyState) Enrol(state, StateType::Any);
  PublishParallelStates();

  // States must be enrolled first: the origin is looked up by id, and TransitionsOf chooses the
  // map by the stateType that Enrol sets.
  for (const auto& transition : listTransition) {
    if (const auto origin = StateWithId(transition->originId)) {
      TransitionsOf(*origin).Add(transition->name, transition);
    } else {
      Log::Error("Transition has no originId: {} - {}", transition->id, transition->name);
    }
  }
}

}  // namespace rq::Norvo::FsmSystem

namespace rq {

using Norvo::FsmSystem::FsmGraph;

// Null data gives a null pointer, not an empty graph.
void Codec<std::shared_ptr<FsmGraph>>::Read(const Data& data, std::shared_ptr<FsmGraph>& graph, const Linker& linker) {
  graph = data.Is(Data::Kind::Null) ? nullptr : FsmGraph::Create();
  if (graph) Fields::Read(data, *graph, linker);
}

Data Codec<std::shared_ptr<FsmGraph>>::Write(const std::shared_ptr<FsmGraph>& graph) {
  return graph ? Fields::Write(*graph) : Data();
}

}  // namespace rq

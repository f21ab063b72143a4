
/*
 * Runs a graph: start, stop, pause, resume, restart and state switches go through Operate, one at
 * a time, and requests made by callbacks meanwhile are queued. The operation's body sets
 * graphActionFlag and calls the states; Operate then clears the flag and HandleQueue replays what
 * is waiting. Frame passes use RunPass instead, which sets no flag and works on its own references
 * to the current state and the parallel list. SetTrigger finds a target by transition name and
 * hands it to SwitchState.
 */
#include "base/log.h"
#include "base/scope_exit.h"
#include "toolkit/fsm/fsm_center.h"
#include "toolkit/fsm/fsm_graph.h"

namespace rq::Norvo::FsmSystem {

using Request = GraphActionQueueType;

// The body runs before this returns, so it may capture locals by reference. When the graph is busy
// only the kind is queued, and Perform later calls the public method again.
template <class Body>
void FsmGraph::Operate(Request kind, Body body) {
  if (IsBusy()) {
    Enqueue(kind);
    return;
  }
  // A callback may release the last outside reference; this one keeps the graph alive until the
  // queue is done.
  const auto self = shared_from_this();
  body();
  graphActionFlag = GraphActionFlag::None;
  HandleQueue();
}

void FsmGraph::StartGraph() {
  if (graphStatus != FsmGraphStatus::Stop) return;
  Initialize();
  Operate(Request::Start, [this] { RunStart(); });
}

void FsmGraph::StopGraph() {
  if (graphStatus != FsmGraphStatus::Stop) Operate(Request::Stop, [this] { RunStop(); });
}

void FsmGraph::PauseGraph() {
  if (graphStatus != FsmGraphStatus::Running) return;
  Operate(Request::Pause, [this] { Announce(GraphActionFlag::Pausing, FsmGraphStatus::Pause, &State::OnGraphPause); });
}

void FsmGraph::ResumeGraph() {
  if (graphStatus != FsmGraphStatus::Pause) return;
  Operate(Request::Resume,
          [this] { Announce(GraphActionFlag::Resuming, FsmGraphStatus::Running, &State::OnGraphResume); });
}

void FsmGraph::RestartGraph() {
  if (graphStatus == FsmGraphStatus::Stop) return StartGraph();
  // Both halves form one operation, so requests queued by the exit callbacks wait until the graph
  // has started again.
  Operate(Request::Restart, [this] {
    RunStop();
    RunStart();
  });
}

// Edits wait while an operation is in progress, so the states that one walks stay as they are.

void FsmGraph::RunStart() {
  graphActionFlag = GraphActionFlag::Starting;
  graphStatus = FsmGraphStatus::Running;
  currentState = StateWithId(entryStateId);
  if (currentState) {
    Enter(*currentState);
  } else {
    Log::Warning("Fsm has no entryState");
  }
  for (const auto& state : listParallelState) Enter(*state);
}

void FsmGraph::RunStop() {
  graphActionFlag = GraphActionFlag::Stopping;
  // Set before the exit callbacks, so a SwitchState made in one of them returns at its status
  // test.
  graphStatus = FsmGraphStatus::Stop;
  if (currentState) Call(*currentState, &State::OnStateExit);
  currentState = nullptr;
  nextState = nullptr;
  for (const auto& state : listParallelState) Call(*state, &State::OnStateExit);
  // These outlast the exit callbacks of the parallel states, whereas currentState is already null
  // when those run.
  prevState = nullptr;
  lastTransition = nullptr;
}

void FsmGraph::Announce(GraphActionFlag flag, FsmGraphStatus status, StateCallback callback) {
  graphActionFlag = flag;
  graphStatus = status;
  if (currentState) Call(*currentState, callback);
  for (const auto& state : listParallelState) Call(*state, callback);
}

void FsmGraph::Enter(State& state) {
  // RunPass skips a state whose stamp equals the present counter: one entered in frame 120 gets
  // its first OnStateUpdate in frame 121.
  state.onStateEnterFrameCount = FsmCenter::FrameCount();
  state.onStateEnterFixedFrameCount = FsmCenter::FixedFrameCount();
  // The flag is raised before the call and not lowered by leaving the state, so entering it again
  // skips OnStateAwake.
  if (!std::exchange(state.isAwaken, true)) Call(state, &State::OnStateAwake);
  Call(state, &State::OnStateEnter);
}

void FsmGraph::Call(State& state, StateCallback callback) {
  Log::Guard([&] { (state.*callback)(); });
}

void FsmGraph::SwitchState(StatePtr state) {
  if (graphStatus != FsmGraphStatus::Running) return;
  if (!state) return Log::Error("State want transition is null");
  if (state->stateType != StateType::Normal) return Log::Error("Cannot transition to {}", EnumName(state->stateType));
  // nextState is set only while the current state's OnStateExit runs, when the target is already
  // decided. This test must precede the busy test, which would queue the request.
  if (nextState) return Log::Warning("Cannot transition in OnStateExit");
  if (IsBusy()) {
    // If OnStateEnter asks for C and then D, C gets the slot and D is refused. Storing the target
    // only on success keeps D from replacing C.
    if (Enqueue(Request::Transition)) stateForTransitionQueue = state;
    return;
  }
  Operate(Request::Transition, [&] {
    graphActionFlag = GraphActionFlag::Transitioning;
    nextState = state;
    if (currentState) Call(*currentState, &State::OnStateExit);
    prevState = std::exchange(currentState, state);
    nextState = nullptr;
    Enter(*state);
  });
}

void FsmGraph::SwitchState(std::string_view stateName) {
  if (const auto* state = dictStateByName.Find(stateName)) SwitchState(*state);
}

void FsmGraph::SetTrigger(std::string_view trigger) {
  if (!currentState) return Log::Error("Cannot set trigger because there is no currentState");

  // The state's own transition comes first; if its target id matches no state, the search goes on
  // to the Any transitions.
  if (const auto* own = currentState->dictTransitionByName.Find(trigger)) {
    if (const auto target = StateWithId((*own)->targetId)) {
      lastTransition = *own;
      return SwitchState(target);
    }
  }
  if (const auto* any = dictAnyTransitionByName.Find(trigger)) {
    const auto origin = std::dynamic_pointer_cast<AnyState>(StateWithId((*any)->originId));
    if (!origin) {
      Log::Error("Any transition has no origin state");
    } else if (const auto target = StateWithId((*any)->targetId)) {
      // The trigger counts as handled here: with state 3 current and an Any transition to 3,
      // nothing happens and no error is logged.
      if (!origin->canTransitionToSelf && target->id == currentState->id) return;
      lastTransition = *any;
      return SwitchState(target);
    }
  }
  Log::Error("Trigger '{}' not found on state '{}' and AnyState", trigger, currentState->name);
}

// The two slots hold one operation and one batch of edits, in the order they were asked for. While
// a Transition waits, AddRemove can take the second slot, but Stop is refused with a warning.
bool FsmGraph::Enqueue(Request kind) {
  if (graphActionQueue1 == Request::None) {
    graphActionQueue1 = kind;
  } else if (graphActionQueue2 == Request::None &&
             (graphActionQueue1 == Request::AddRemove || kind == Request::AddRemove)) {
    graphActionQueue2 = kind;
  } else {
    Log::Warning("Cannot execute more {}{}", EnumName(kind),
                 kind == Request::Transition || kind == Request::AddRemove ? "" : "Graph");
    return false;
  }
  return true;
}

// Edits share one slot and join the batch where it stands: for an edit, a switch and another edit,
// both edits run before the switch.
void FsmGraph::Defer(std::function<void()> edit) {
  const bool batchIsWaiting = graphActionQueue1 == Request::AddRemove || graphActionQueue2 == Request::AddRemove;
  if (batchIsWaiting || Enqueue(Request::AddRemove)) addRemoveActionQueue.push_back(std::move(edit));
}

void FsmGraph::HandleQueue() {
  // Perform leads back through Operate to this method. The nested call returns here, and the outer
  // loop picks up what was queued.
  if (std::exchange(handingQueue, true)) return;
  const ScopeExit done([this] { handingQueue = false; });
  while (graphActionQueue1 != Request::None) {
    // The slots are shifted before the request runs, which leaves room for what its callbacks
    // queue.
    Perform(std::exchange(graphActionQueue1, std::exchange(graphActionQueue2, Request::None)));
  }
}

// Calls the public methods, so a request is tested against the status at its turn: a Pause does
// nothing if the graph has stopped by then.
void FsmGraph::Perform(Request kind) {
  switch (kind) {
    case Request::None:
      return;
    case Request::Transition:
      return SwitchState(stateForTransitionQueue);
    case Request::Start:
      return StartGraph();
    case Request::Stop:
      return StopGraph();
    case Request::Pause:
      return PauseGraph();
    case Request::Resume:
      return ResumeGraph();
    case Request::Restart:
      return RestartGraph();
    case Request::AddRemove:
      // The batch is taken out first, so an edit deferred while it runs goes into a new vector,
      // not the one being walked.
      for (const auto& edit : std::exchange(addRemoveActionQueue, {})) Log::Guard(edit);
      return;
  }
}

void FsmGraph::UpdateGraph() {
  RunPass(&State::OnStateUpdate, &State::onStateEnterFrameCount, FsmCenter::FrameCount());
}

void FsmGraph::LateUpdateGraph() {
  RunPass(&State::OnStateLateUpdate, &State::onStateEnterFrameCount, FsmCenter::FrameCount());
}

void FsmGraph::FixedUpdateGraph() {
  RunPass(&State::OnStateFixedUpdate, &State::onStateEnterFixedFrameCount, FsmCenter::FixedFrameCount());
}

void FsmGraph::LateFixedUpdateGraph() {
  RunPass(&State::OnStateLateFixedUpdate, &State::onStateEnterFixedFrameCount, FsmCenter::FixedFrameCount());
}

// The stamp and the counter must count the same thing: the fixed passes compare fixed frames, the
// other two ordinary frames.
void FsmGraph::RunPass(StateCallback callback, std::int64_t State::* stamp, std::int64_t counter) {
  if (graphStatus != FsmGraphStatus::Running) return;
  if (IsBusy()) return Log::Error("Unable to update graph while in process: {}", EnumName(graphActionFlag));

  // A callback may remove, clear or drop any of these.
  const auto self = shared_from_this();
  // If this state's callback switches from A to B, the pass stays with A and B is not updated in
  // it.
  const auto current = currentState;
  const auto parallels = parallelSnapshot;
  const auto update = [&](State& state) {
    if (state.*stamp != counter) Call(state, callback);
  };
  if (current) update(*current);
  for (const auto& state : *parallels) update(*state);
}

}  // namespace rq::Norvo::FsmSystem

/*
 * Tests the toolkit's state machines, mostly by comparing strings. Callbacks append short marks to
 * the shared `trace`, and a test drives a graph, takes the marks and compares their order. The
 * fixture builds its graph in code, while the last three tests read theirs from YAML. Updates
 * reach a graph through an owner registered with `FsmCenter`, or through a `StateMachine`
 * component in a scene. Refused calls are checked through the log, bad stored data through
 * exceptions.
 */
#include "engine/assets/assets.h"
#include "engine/assets/tree_writer.h"
#include "engine/scene/instantiate.h"
#include "support/engine_test.h"
#include "toolkit/fsm/action_state.h"
#include "toolkit/fsm/engine_event_states.h"
#include "toolkit/fsm/fsm_center.h"
#include "toolkit/fsm/mono_script_state.h"
#include "toolkit/fsm/state_machine.h"
#include "toolkit/install.h"

namespace rq::Norvo::FsmSystem {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string trace;

std::string TakeTrace() { return std::exchange(trace, {}); }

auto Mark(std::string mark) {
  // The mark is captured by value, since the callback outlives the call. The space after it is why
  // expected traces end in one.
  return [mark] { trace += mark + " "; };
}

/// Traces what its state tells it, and offers `Note` to wired events.
struct Probe final : MonoStateBehaviour {
  void Describe(Fields& fields) override {
    // Wired events in scene data reach this by name. It traces the given text alone, whereas the
    // member below puts the object's name in front: `update` against `Kid.enter`.
    fields.Method<std::string>("Note", [](const std::string& mark) { Mark(mark)(); });
  }

  void Note(const std::string& hook) const { Mark(Object().name + "." + hook)(); }
  void OnAddToState() override { Note("add"); }
  void OnRemoveFromState() override { Note("remove"); }
  void OnStateAwake() override { Note("awake"); }
  void OnStateEnter() override {
    Note("enter");
    onEnter();
  }
  void OnStateExit() override { Note("exit"); }
  void OnGraphPause() override { Note("pause"); }
  void OnGraphResume() override { Note("resume"); }

  Action onEnter;
};

/// A graph A -go-> B -go-> C beside the parallel state P, whose states trace all but their updates.
class Fsm : public EngineTest {
 protected:
  void SetUp() override {
    Launch([] {
      InstallToolkit();
      Types::Register<Probe>("Probe");
    });
    for (const char* name : {"A", "B", "C"}) Traced(graph->AddNormalState<ActionState>(name, 0, 0));
    Traced(graph->AddParallelState<ActionState>("P"));
    graph->AddTransition("A", "go", "B");
    graph->AddTransition("B", "go", "C");
    graph->SetEntryState("A");
  }

  // Signs in the trace: `*` awake, `+` enter, `-` exit, `z` pause, `r` resume. A state awakes
  // once, so its first entry reads `*B +B` and a later one just `+B`.
  static void Traced(const std::shared_ptr<ActionState>& state) {
    const std::string& name = state->Name();
    state->RegisterOnStateAwake(Mark("*" + name))->RegisterOnStateEnter(Mark("+" + name));
    state->RegisterOnStateExit(Mark("-" + name))->RegisterOnGraphPause(Mark("z" + name));
    state->RegisterOnGraphResume(Mark("r" + name));
  }

  std::shared_ptr<ActionState> At(std::string_view name) const { return graph->GetState<ActionState>(name); }
  std::vector<std::string> Warnings() { return log.Take(Log::Level::Warning); }

  /// Starts the graph, updated each frame under a new owner.
  Ref<Component> Drive() {
    const auto owner = GameObject::Create()->AddComponent<Component>();
    FsmCenter::RegisterFsmGraph(owner, graph, true, false, false, false);
    graph->StartGraph();
    // Updates begin after the frame of entry, so this step gets past it. The marks of the start
    // are then dropped, and a test traces what follows.
    Step();
    TakeTrace();
    return owner;
  }

  std::shared_ptr<FsmGraph> graph = FsmGraph::Create();
};

TEST_F(Fsm, OperationsCallTheStatesInOrderAndOnlyWhereTheStatusFits) {
  // The exception ends B's remaining enter callbacks and is logged, but the transition itself
  // stands: B is current and pauses as usual.
  At("B")->RegisterOnStateEnter([] { throw Error("boom"); })->RegisterOnStateEnter(Mark("unreached"));
  const auto step = [&](void (FsmGraph::*operation)()) {
    (*graph.*operation)();
    return TakeTrace();
  };
  EXPECT_EQ(step(&FsmGraph::PauseGraph), "");
  EXPECT_EQ(step(&FsmGraph::StartGraph), "*A +A *P +P ");
  EXPECT_EQ(step(&FsmGraph::StartGraph), "");
  graph->SetTrigger("go");
  EXPECT_EQ(step(&FsmGraph::PauseGraph), "-A *B +B zB zP ");
  EXPECT_EQ(graph->PrevStateName(), "A");
  // A trigger while paused does not move the graph: the resume below still finds B.
  graph->SetTrigger("go");
  EXPECT_EQ(graph->LastTransition()->id, 2);
  EXPECT_EQ(step(&FsmGraph::ResumeGraph), "rB rP ");
  EXPECT_EQ(step(&FsmGraph::RestartGraph), "-B -P +A +P ");
  EXPECT_EQ(step(&FsmGraph::StopGraph), "-A -P ");
  EXPECT_FALSE(graph->CurrentState() || graph->PrevState() || graph->LastTransition());
  EXPECT_THAT(log.TakeExceptions(), ElementsAre("boom"));

  graph->RemoveState("A");
  EXPECT_EQ(step(&FsmGraph::StartGraph), "+P ");
  graph->SetTriggerFinished();
  EXPECT_THAT(Warnings(), ElementsAre("Fsm has no entryState"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Cannot set trigger because there is no currentState"));
}

TEST_F(Fsm, AnOwnTransitionWinsOverAnAnyTransitionIfItHasATarget) {
  graph->AddAnyState("Any");
  graph->AddAnyState("Picky", false, 0, 0);
  graph->AddTransition("Any", "go", "A");
  graph->AddTransition("Any", "again", "A");
  graph->AddTransition("Picky", "home", "A");
  graph->RemoveState("C");
  Drive();
  // From A its own `go` leads to B. There the own `go` has lost its target C, so Any's `go` leads
  // back to A. `home` does nothing, as Picky may not go from A to A, while `again` re-enters A,
  // since Any may.
  for (const char* trigger : {"go", "go", "home", "again", "lost"}) graph->SetTrigger(trigger);
  EXPECT_EQ(TakeTrace(), "-A *B +B -B +A -A +A ");

  // Without a target the call leaves the old one in place: `go` still leads from A to B. `again`
  // then re-enters B, and `home` went with Picky.
  graph->SetTransition("A", "go");
  graph->SetTransition("Any", "again", "B");
  graph->RemoveState("Picky");
  for (const char* trigger : {"go", "again", "home"}) graph->SetTrigger(trigger);
  EXPECT_EQ(TakeTrace(), "-A +B -B +B ");
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Trigger 'lost' not found on state 'A' and AnyState",
                                            "Trigger 'home' not found on state 'B' and AnyState"));
}

TEST_F(Fsm, WhatCallbacksAskForWaitsForTheOperationAndTheQueueHasTwoSlots) {
  At("A")->RegisterOnStateEnter([&] {
    Traced(graph->AddNormalState<ActionState>("D"));
    EXPECT_FALSE(graph->GetState("D"));
    // One request can wait beside the running operation, so `go` is taken and the switch after it
    // refused. Edits of the graph are not counted among these: the transition to D is still
    // accepted.
    graph->SetTrigger("go");
    graph->SwitchState("C");
    graph->AddTransition("B", "finished", "D");
  });
  At("A")->RegisterOnStateExit([&] { graph->SwitchState("C"); });
  At("B")->RegisterOnStateEnter([&] {
    graph->SetTriggerFinished();
    graph->StopGraph();
    // Requests run in the order they were made. `finished` has moved the graph to D when B is
    // removed; asked for before the trigger, the removal would be refused, as B would still be
    // current.
    graph->RemoveState("B");
  });
  graph->StartGraph();
  EXPECT_EQ(trace, "*A +A *P +P -A *B +B -B *D +D ");
  EXPECT_FALSE(graph->GetState("B"));
  EXPECT_THAT(Warnings(), ElementsAre("Cannot execute more Transition", "Cannot transition in OnStateExit",
                                      "Cannot execute more StopGraph"));
}

TEST_F(Fsm, ADeferredEditThatThrowsLeavesTheQueueWorking) {
  const Log::Sink strict([](Log::Level level, std::string_view) {
    if (level == Log::Level::Error) throw Error("boom");
  });
  At("A")->RegisterOnStateEnter([&] {
    // A is still current when this runs, so it logs an error, which the sink turns into an
    // exception in the middle of the queue. The removal of P and the trigger behind it must run
    // all the same, and so must B's trigger, which ends at C.
    graph->RemoveState("A");
    graph->RemoveState("P");
    graph->SetTrigger("go");
  });
  At("B")->RegisterOnStateEnter([&] { graph->SetTrigger("go"); });
  graph->StartGraph();
  EXPECT_EQ(graph->CurrentStateName(), "C");
  EXPECT_FALSE(graph->GetState("P"));
  EXPECT_THAT(log.TakeExceptions(), ElementsAre("boom"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Cannot remove current state"));
}

TEST_F(Fsm, MisuseIsLoggedAndChangesNothing) {
  const auto other = FsmGraph::Create();
  const auto foreign = other->AddNormalState<ActionState>("Foreign");
  graph->AddAnyState("Any");
  graph->AddAnyState("Any 2");
  graph->AddTransition("Any", "panic");
  Drive();
  const std::string before = Fields::Write(*graph).ToYaml();

  FsmGraph& g = *graph;
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[&] { g.AddAnyState(std::shared_ptr<AnyState>()); }, "Cannot add null state"},
      {[&] { g.AddParallelState(At("A")); }, "State is already in this graph"},
      {[&] { g.AddNormalState(foreign); }, "State is already in another graph"},
      {[&] { EXPECT_EQ(g.AddAnyState("P")->Id(), 0); }, "Can't add state because of the duplicate name: P"},
      {[&] { g.RemoveState(1); }, "Cannot remove current state"},
      {[&] { g.RemoveState(foreign); }, "State does not belong to this graph"},
      {[&] { g.RemoveState(std::make_shared<AnyState>()); }, "State does not belong to any graph"},
      {[&] { g.GetAnyState("A"); }, "A state is not of type AnyState, correct type is ActionState"},
      {[&] { g.AddTransition("", ""); }, "Transition name cannot empty"},
      {[&] { g.RemoveTransition("", "go"); }, "Origin state name cannot empty"},
      {[&] { g.AddTransition(At("Z"), "x"); }, "Origin state cannot null"},
      {[&] { g.SetTransition("Z", "x"); }, "Origin state not found with name: Z"},
      {[&] { g.SetTransition("A", "x", "Z"); }, "Target state not found with name: Z"},
      {[&] { g.AddTransition(foreign, "x"); }, "OriginState does not belong to this fsmGraph"},
      {[&] { g.AddTransition(At("A"), "x", foreign); }, "TargetState does not belong to this fsmGraph"},
      {[&] { g.AddTransition("P", "x"); }, "Parallel state cannot have transition"},
      {[&] { g.SetTransition("A", "go", "P"); }, "Parallel state cannot have transition"},
      {[&] { g.AddTransition("A", "go", "Z"); }, "Duplicated transition name"},
      {[&] { g.AddTransition("Any 2", "panic"); }, "Duplicated transition name"},
      {[&] { g.SetEntryState("Z"); }, "State not found with name: Z"},
      {[&] { g.SetEntryState(foreign); }, "Cannot set entry state because state does not belong to this graph"},
      {[&] { g.SetEntryState("P"); }, "Cannot set entry state because state is not normal"},
      {[&] { g.ClearGraph(); }, "Can only clear graph while stopping"},
      {[&] { g.SwitchState(At("Z")); }, "State want transition is null"},
      {[&] { g.SwitchState("Any"); }, "Cannot transition to Any"},
  };
  // Each case must log its one line, as `TakeErrors` empties the log between them. The written
  // form of the graph and the empty trace then show that no refused call left a change behind or
  // called a state.
  for (const auto& [misuse, error] : cases) {
    misuse();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(error));
  }
  EXPECT_EQ(Fields::Write(*graph).ToYaml(), before);
  EXPECT_EQ(trace, "");
}

TEST_F(Fsm, AClearedGraphNumbersAfreshAndAnOldStateCannotRemoveItsSuccessor) {
  const auto old = At("A");
  graph->ClearGraph();
  EXPECT_EQ(graph->AddNormalState<ActionState>("A")->Id(), old->Id());
  // The old and the new A share name and id, so the graph has to compare the objects themselves.
  graph->RemoveState(old);
  EXPECT_TRUE(At("A"));
}

TEST_F(Fsm, UpdatesBeginAfterTheFrameOrStepOfEntryAndFollowTheOwner) {
  At("A")->RegisterOnStateUpdate(Mark("u"))->RegisterOnStateLateUpdate(Mark("l"));
  At("B")->RegisterOnStateFixedUpdate([&] { graph->SetTrigger("go"); });
  At("C")->RegisterOnStateFixedUpdate(Mark("f"))->RegisterOnStateLateFixedUpdate(Mark("g"));
  const auto owner = GameObject::Create()->AddComponent<Component>();
  FsmCenter::RegisterFsmGraph(owner, graph, true, true, true, true);
  // The owner already has a graph, and this second one must not push it out: the marks below still
  // come from the first.
  FsmCenter::RegisterFsmGraph(owner, FsmGraph::Create(), true, true, true, true);
  graph->StartGraph();
  // Two steps give one `u l`, because the frame of entry passes without an update.
  Step(2);
  EXPECT_EQ(TakeTrace(), "*A +A *P +P u l ");

  owner->SetEnabled(false);
  Step(3);
  owner->SetEnabled(true);
  graph->SetTrigger("go");
  Step(10);
  EXPECT_THAT(TakeTrace(), testing::StartsWith("-A *B +B -B *C +C f g f g "));

  // The test gives up its own reference, so the graph lives on through its registration alone and
  // must go when the owner is destroyed.
  const std::weak_ptr<FsmGraph> watched = std::exchange(graph, nullptr);
  owner->DestroyImmediate();
  Step(3);
  EXPECT_EQ(trace, "");
  EXPECT_TRUE(watched.expired());
}

TEST_F(Fsm, ChangesToWhatAPassWalksTakeEffectAfterIt) {
  const auto later = FsmGraph::Create();
  later->SetEntryState(
      later->AddNormalState<ActionState>("L")->RegisterOnStateUpdate(Mark("later"))->shared_from_this());
  later->StartGraph();
  graph->AddParallelState<ActionState>("Q")->RegisterOnStateUpdate(Mark("q"));
  const auto owner = Drive();
  At("P")->RegisterOnStateUpdate([&, farewell = Mark("p")] {
    // P and Q are removed in the middle of the pass, yet Q still gets its update in it, and R has
    // its first one a frame later. Removal calls no exit, or `-P` would show.
    graph->RemoveState("P");
    graph->RemoveState("Q");
    graph->AddParallelState<ActionState>("R")->RegisterOnStateUpdate([&] {
      // The owner changes graphs during the pass, so `later` is first updated in the third step.
      FsmCenter::UnRegisterFsmGraph(owner);
      FsmCenter::RegisterFsmGraph(owner, later, true, false, false, false);
      Mark("r")();
    });
    // `farewell` is stored in the running callback itself and is read here after P's removal was
    // asked for, so the callback has to last until it returns.
    farewell();
  });
  for (const char* expected : {"p q ", "r ", "later "}) {
    Step();
    EXPECT_EQ(TakeTrace(), expected);
  }
}

TEST_F(Fsm, AGraphThatIsClearedOrDroppedInItsOwnCallbackLastsUntilThatReturns) {
  const auto owner = Drive();
  const std::weak_ptr<State> watchedState = At("A");
  At("A")->RegisterOnStateUpdate([&] {
    // The stop takes effect at once here; otherwise `ClearGraph` would be refused. The state stays
    // alive until its callbacks have returned, so the next one, `still`, runs too.
    graph->StopGraph();
    graph->ClearGraph();
    owner->DestroyImmediate();
    EXPECT_FALSE(watchedState.expired());
  });
  At("A")->RegisterOnStateUpdate(Mark("still"));
  Step();
  EXPECT_EQ(TakeTrace(), "-A -P still ");
  EXPECT_TRUE(watchedState.expired());

  const std::weak_ptr<FsmGraph> watchedGraph = graph;
  // Drops the last reference while `StartGraph` runs. The graph must stay alive until the start is
  // over, so Next is still entered.
  graph->AddParallelState<ActionState>("Drop")->RegisterOnStateEnter([&] { graph = nullptr; });
  graph->AddParallelState<ActionState>("Next")->RegisterOnStateEnter(Mark("next"));
  graph->StartGraph();
  EXPECT_EQ(TakeTrace(), "next ");
  EXPECT_TRUE(watchedGraph.expired());
}

TEST_F(Fsm, BehavioursAttachOnceAndSteerOnlyWhileTheirStateIsCurrent) {
  const auto probe = [](const char* name) { return GameObject::Create(name)->AddComponent<Probe>(); };
  const auto x = probe("x");
  const auto y = probe("y");
  const auto off = probe("off");
  off->SetEnabled(false);
  const auto state = graph->AddNormalState<MonoScriptState>("M");
  graph->AddTransition("M", "finished", "C");
  Drive();
  // The second x is refused. Adding calls add and awake at once, although M is not current and
  // `off` is disabled.
  for (const auto behaviour : {x, off, y, x}) state->AddBehaviour(behaviour);
  MonoScriptState("Other").RemoveBehaviour(x);
  x->SetTrigger("go");
  EXPECT_EQ(TakeTrace(), "x.add x.awake off.add off.awake y.add y.awake ");
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre("State 'M': Can't add behaviour again because it's already in this state",
                          "State 'Other': Can't remove behaviour because it doesn't belong to this state"));

  // x leaves the list while the enter calls walk it: y must still get its call, and x gets no
  // exit. `off` is disabled and gets neither enter nor exit. The trigger that y sets then moves
  // the graph on to C.
  x->onEnter = [&] { state->RemoveBehaviour(x); };
  y->onEnter = [&] { y->SetTriggerFinished(); };
  graph->SwitchState("M");
  EXPECT_EQ(TakeTrace(), "-A x.enter x.remove y.enter y.exit *C +C ");
  EXPECT_THAT(state->GetBehaviours<Probe>(), ElementsAre(off, y));
  state->RemoveAllBehaviour();
  EXPECT_FALSE(y->Graph() || state->GetBehaviour<Probe>());
}

// Intro leaves for Idle as it is entered, and Idle for Play when it is updated. Kid is listed
// twice, which logs one refusal. The states use ids 1 to 9 across the three lists, so the next one
// added gets 10. The update pass runs without a flag of its own.
constexpr std::string_view kMachine = R"(objects:
- name: Machine
  Probe: {}
  children: [{name: Kid, Probe: {}}]
  StateMachine:
    useLateUpdate: true
    useFixedUpdate: true
    useLateFixedUpdate: true
    graph:
      entryStateId: 1
      listNormalState:
        - {type: EngineEventStateLite, id: 1, name: Intro, onStateEnter: [{call: StateMachine.SetTriggerFinished}]}
        - {type: EngineEventStateOneUpdate, id: 2, name: Idle, onStateUpdate: [{call: StateMachine.SetTrigger, with: go}]}
        - {type: MonoScriptState, id: 3, name: Play, position: [4, 5], listBehaviour: [Kid, Kid]}
        - {type: ActionState, id: 4, name: Code}
        - {type: ScriptState, id: 5, name: Script}
        - {type: SubStateMachine, id: 6, name: Sub}
      listAnyState: [{type: AnyState, id: 7, name: Any, canTransitionToSelf: false}]
      listParallelState:
        - type: EngineEventStateMultiUpdate
          id: 8
          name: Ticks
          onStateUpdate: [{call: Probe.Note, with: update}]
          onStateLateUpdate: [{call: Probe.Note, with: late}]
          onStateFixedUpdate: [{call: Probe.Note, with: fixed}]
          onStateLateFixedUpdate: [{call: Probe.Note, with: physics}]
        - {type: EngineEventState, id: 9, name: All, onGraphPause: [{call: Probe.Note, with: paused}]}
      listTransition:
        - {id: 1, originId: 1, targetId: 2, name: finished}
        - {id: 2, originId: 2, targetId: 3, name: go}
        - {id: 3, originId: 7, targetId: 4, name: code})";

TEST_F(Fsm, AGraphOfEveryKindLoadsFromASceneRunsInEveryPassAndIsWrittenBack) {
  LoadScene(kMachine);
  const auto machine = Find<StateMachine>("Machine");
  const auto written = [&] { return WriteTree(machine->Object()).ToYaml(); };
  const std::string asLoaded = written();
  Step();
  EXPECT_EQ(machine->Graph().CurrentStateName(), "Idle");
  // Running the graph must not show in what is written, or saving would store the state of play.
  EXPECT_EQ(written(), asLoaded);
  WriteAsset("again.yaml", asLoaded);
  const auto again = Assets::Load<StateMachine>("again.yaml");
  EXPECT_EQ(again->GetState("Play")->position, Vec2(4, 5));
  EXPECT_FALSE(again->GetAnyState("Any")->canTransitionToSelf);
  EXPECT_EQ(WriteTree(again->Object()).ToYaml(), asLoaded);

  machine->GetState<EngineEventState>("All")->RegisterOnGraphPause(Mark("added"));
  Step(4);
  EXPECT_THAT(trace, HasSubstr("Kid.add Kid.awake Kid.enter "));
  EXPECT_THAT(TakeTrace(), HasSubstr("fixed physics update late "));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("State 'Play': Can't add behaviour again")));

  machine->SetEnabled(false);
  machine->SetEnabled(true);
  const auto copy = Instantiate(machine);
  machine->DestroyImmediate();
  // Disabling pauses and enabling resumes. Destroying pauses once more, then exits. `added`
  // follows `paused` because callbacks from code run after the wired ones. The new copy has left
  // no mark yet.
  EXPECT_EQ(TakeTrace(), "Kid.pause paused added Kid.resume Kid.pause paused added Kid.exit ");

  Step(3);
  // The copy's behaviour is its own Kid, not that of the destroyed original.
  EXPECT_EQ(copy->GetState<MonoScriptState>("Play")->GetBehaviour<Probe>()->Object().Parent(), Ref(&copy->Object()));
  copy->SetTrigger("code");
  EXPECT_EQ(copy->Graph().CurrentStateName(), "Code");
  EXPECT_EQ(copy->Graph().AddAnyState("New")->Id(), 10);
}

TEST_F(Fsm, AMachineStartsAndStopsAsItsDataSays) {
  LoadScene(R"(objects:
    - {name: Empty, StateMachine: {}}
    - name: Machine
      Probe: {}
      StateMachine:
        firstStartGraphWhen: FirstEnable
        actionWhenDisable: StopGraph
        graph:
          entryStateId: 1
          listNormalState: [{type: MonoScriptState, id: 1, name: M, listBehaviour: [.]}]
          listTransition: [{id: 5, originId: 9, name: stray}])");
  Find<StateMachine>("Machine")->SetEnabled(false);
  Find<StateMachine>("Machine")->SetEnabled(true);
  // Disabling stops the graph here, so enabling starts it anew: `enter` comes again, `awake` does
  // not. The stray transition is logged and does not keep the machine from running.
  EXPECT_EQ(trace, "Machine.add Machine.awake Machine.enter Machine.exit Machine.enter ");
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre("StateMachine cannot start because graph is null", "Transition has no originId: 5 - stray"));
}

TEST_F(Fsm, StoredRepeatsAreRefusedByName) {
  // X and Y come first in each case, so id 2 and the name X are repeated across two lists, not
  // within one. Unlike misuse from code, bad stored data throws, and the message names the file
  // and line.
  const std::string any = "listAnyState: [{type: AnyState, id: 1, name: X}, {type: AnyState, id: 2, name: Y}]\n";
  const std::pair<std::string, std::string> cases[] = {
      {"listNormalState: [{type: ActionState, id: 2, name: Z}]", "state id 2 is repeated"},
      {"listParallelState: [{type: ActionState, id: 3, name: X}]", "state name 'X' is repeated"},
      {"listTransition: [{originId: 1, name: go}, {originId: 2, name: go}]", "transition name 'go' is repeated"},
      {"listNormalState: [{type: ActionState, id: 3}]\nlistTransition: [{originId: 3, name: a}, {originId: 3, name: "
       "a}]",
       "transition name 'a' is repeated"},
      {"listNormalState: [~]", "a state is empty"},
  };
  for (const auto& [yaml, problem] : cases) {
    EXPECT_THAT([&] { Fields::Read(Data::Parse(any + yaml, "graph.yaml"), *FsmGraph::Create(), Linker()); },
                testing::ThrowsMessage<DataError>(testing::AllOf(HasSubstr("graph.yaml:1"), HasSubstr(problem))));
  }
}

}  // namespace
}  // namespace rq::Norvo::FsmSystem

/*
 * Registers the state classes and the StateMachine component by name, then adds the driver's
 * start-up hook to the application.
 */
#include "toolkit/fsm/install.h"

#include "engine/assets/types.h"
#include "engine/host/application.h"
#include "toolkit/fsm/action_state.h"
#include "toolkit/fsm/engine_event_states.h"
#include "toolkit/fsm/fsm_center.h"
#include "toolkit/fsm/mono_script_state.h"
#include "toolkit/fsm/placeholder_states.h"
#include "toolkit/fsm/state_machine.h"

namespace rq {

void InstallFsm() {
  using namespace Norvo::FsmSystem;
  // The names are spelled out as strings, so renaming a class does not change the name it is
  // registered under.
  Types::Register<ActionState>("ActionState");
  Types::Register<AnyState>("AnyState");
  Types::Register<EngineEventState>("EngineEventState");
  Types::Register<EngineEventStateLite>("EngineEventStateLite");
  Types::Register<EngineEventStateMultiUpdate>("EngineEventStateMultiUpdate");
  Types::Register<EngineEventStateOneUpdate>("EngineEventStateOneUpdate");
  Types::Register<MonoScriptState>("MonoScriptState");
  Types::Register<ScriptState>("ScriptState");
  Types::Register<SubStateMachine>("SubStateMachine");
  Types::Register<StateMachine>("StateMachine");
  // AutoInit is handed over uncalled; when it runs is up to Application.
  Application::AddStartupHook(FsmCenter::AutoInit);
}

}  // namespace rq

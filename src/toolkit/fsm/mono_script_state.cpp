/*
 * Passes a state's callbacks on to the behaviours in its list and manages their attachment. Run
 * walks a shared list, while code that changes the list obtains it from EditList, which makes a
 * copy if a walk still holds it. A behaviour is attached before it is woken: AttachListed does
 * this for listed ones when the state awakes, and AddBehaviour for one added by code.
 */
#include "toolkit/fsm/mono_script_state.h"

#include <algorithm>
#include <array>
#include <utility>

namespace rq::Norvo::FsmSystem {

void MonoScriptState::AddBehaviour(Ref<MonoStateBehaviour> behaviour) {
  if (!CheckUnattached(*behaviour)) return;
  EditList().push_back(behaviour);
  Attach(*behaviour);
  if (behaviour) Wake(*behaviour);
}

void MonoScriptState::RemoveBehaviour(Ref<MonoStateBehaviour> behaviour) {
  if (!behaviour || !behaviour->AttachedState()) return;
  if (behaviour->AttachedState().get() != this) {
    return Log::Error("State '{}': Can't remove behaviour because it doesn't belong to this state", Name());
  }
  // Erased before Detach, so OnRemoveFromState sees the list without this behaviour.
  std::erase(EditList(), behaviour);
  Detach(*behaviour);
}

void MonoScriptState::RemoveAllBehaviour() {
  // The list is emptied before the callbacks run, so a behaviour added by OnRemoveFromState goes
  // into the new list and stays.
  for (const auto behaviour : std::exchange(EditList(), {})) {
    if (behaviour) Detach(*behaviour);
  }
}

void MonoScriptState::Describe(Fields& fields) {
  State::Describe(fields);
  fields(kFnListBehaviour, *listBehaviour);
}

void MonoScriptState::Run(StateHook hook) {
  if (hook == StateHook::Awake) return AttachListed();

  using Behaviour = MonoStateBehaviour;
  // Entries follow the order of StateHook. The first is not called from here, as Awake has
  // returned above, but it keeps the indices aligned.
  static constexpr std::array<void (Behaviour::*)(), kStateHookCount> kCallbacks{
      &Behaviour::OnStateAwake,           &Behaviour::OnStateEnter,      &Behaviour::OnStateExit,
      &Behaviour::OnStateUpdate,          &Behaviour::OnStateLateUpdate, &Behaviour::OnStateFixedUpdate,
      &Behaviour::OnStateLateFixedUpdate, &Behaviour::OnGraphPause,      &Behaviour::OnGraphResume};
  const auto walked = listBehaviour;
  for (const auto behaviour : *walked) {
    // Given A, B and C, if A removes B, EditList installs a copy without B; the walk continues
    // over the old list and skips B. A behaviour added meanwhile waits for the next callback.
    const bool removed = walked != listBehaviour && std::ranges::count(*listBehaviour, behaviour) == 0;
    if (!removed && behaviour && behaviour->IsActiveAndEnabled()) (*behaviour.*kCallbacks[static_cast<size_t>(hook)])();
  }
}

void MonoScriptState::AttachListed() {
  // Walked by index, since OnAddToState may change the list and invalidate iterators.
  for (size_t i = 0; i < listBehaviour->size();) {
    const auto behaviour = (*listBehaviour)[i];
    const bool isFirstMention = std::count(listBehaviour->begin(), listBehaviour->begin() + i, behaviour) == 0;
    // One that code has added ahead of the first entry is attached already, and rightly.
    if (!behaviour || (isFirstMention && behaviour->AttachedState().get() == this)) {
      ++i;
    } else if (CheckUnattached(*behaviour)) {
      Attach(*behaviour);
      ++i;
    } else {
      auto& list = EditList();
      // The index stays put because the next entry moves into this place. For a list of A and A,
      // the first is attached and the second erased.
      list.erase(list.begin() + i);
    }
  }
  for (const auto walked = listBehaviour; const auto behaviour : *walked) {
    if (behaviour) Wake(*behaviour);
  }
}

bool MonoScriptState::CheckUnattached(const MonoStateBehaviour& behaviour) const {
  const auto attached = behaviour.AttachedState();
  if (attached.get() == this) {
    Log::Error("State '{}': Can't add behaviour again because it's already in this state", Name());
  } else if (attached) {
    Log::Error("State '{}': Can't add behaviour because it belongs to another state", Name());
  }
  return !attached;
}

void MonoScriptState::Attach(MonoStateBehaviour& behaviour) {
  // Set before OnAddToState, so that callback can already reach its state; Detach clears it only
  // after its own callback.
  behaviour.state = std::static_pointer_cast<MonoScriptState>(shared_from_this());
  Log::Guard([&] { behaviour.OnAddToState(); });
}

void MonoScriptState::Wake(MonoStateBehaviour& behaviour) {
  // The flag belongs to the behaviour and Detach leaves it set, so moving to another state does
  // not wake it again.
  if (!std::exchange(behaviour.isAwaken, true)) behaviour.OnStateAwake();
}

void MonoScriptState::Detach(MonoStateBehaviour& behaviour) {
  Log::Guard([&] { behaviour.OnRemoveFromState(); });
  behaviour.state.reset();
}

MonoScriptState::List& MonoScriptState::EditList() {
  if (listBehaviour.use_count() > 1) listBehaviour = std::make_shared<List>(*listBehaviour);
  return *listBehaviour;
}

}  // namespace rq::Norvo::FsmSystem

#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "toolkit/fsm/hooked_state.h"
#include "toolkit/fsm/mono_state_behaviour.h"

namespace rq::Norvo::FsmSystem {

/// A state that passes its callbacks to components, in list order, as far as the first that throws. Those that the data
/// lists are attached when the state is first entered.
class MonoScriptState final : public HookedState {
 public:
  static constexpr std::string_view kFnListBehaviour = "listBehaviour";

  using HookedState::HookedState;

  /// Attaches and wakes a behaviour that belongs to no state.
  void AddBehaviour(Ref<MonoStateBehaviour> behaviour);
  void RemoveBehaviour(Ref<MonoStateBehaviour> behaviour);
  void RemoveAllBehaviour();

  /// The first behaviour that is a `T`.
  template <class T>
  Ref<T> GetBehaviour() const {
    const auto all = GetBehaviours<T>();
    return all.empty() ? nullptr : all.front();
  }

  template <class T>
  std::vector<Ref<T>> GetBehaviours() const {
    std::vector<Ref<T>> all;
    for (const auto behaviour : *listBehaviour) {
      if (const auto typed = behaviour.template As<T>()) all.push_back(typed);
    }
    return all;
  }

  void Describe(Fields& fields) override;

 private:
  using List = std::vector<Ref<MonoStateBehaviour>>;

  void Run(StateHook hook) override;
  void AttachListed();
  /// Writes an error line if the behaviour belongs to a state already.
  bool CheckUnattached(const MonoStateBehaviour& behaviour) const;
  void Attach(MonoStateBehaviour& behaviour);
  static void Wake(MonoStateBehaviour& behaviour);
  static void Detach(MonoStateBehaviour& behaviour);
  /// The list, to be changed without disturbing a walk.
  List& EditList();

  std::shared_ptr<List> listBehaviour = std::make_shared<List>();
};

}  // namespace rq::Norvo::FsmSystem

/*
 * Turns a call written as text into a method call on one of the target's components. Run and
 * IsValid share one lookup, which makes the call when it is handed arguments and merely answers
 * whether the method is offered when handed null.
 */
#include "engine/scene/wired_call.h"

#include "engine/assets/types.h"
#include "engine/scene/component.h"

namespace rq {
namespace {

constexpr std::string_view kSetActive = "SetActive";

/// Finds "Type.Method" among the object's components and, given arguments, calls it.
bool CallComponent(const GameObject& object, std::string_view call, const std::vector<Data>* arguments) {
  const size_t dot = call.find('.');
  if (dot == std::string_view::npos) return false;
  for (const auto& owned : object.Components()) {
    Component& component = *owned;
    // The component's dynamic type is compared, and the first match decides, so a second component
    // of that type is not asked.
    if (Types::NameOf(typeid(component)) == call.substr(0, dot)) {
      return Fields::Call(component, call.substr(dot + 1), arguments);
    }
  }
  return false;
}

}  // namespace

void WiredCall::Run(std::vector<Data> arguments) const {
  if (!target) return;
  // Guarantees a first slot, which the two uses of front() below rely on.
  if (arguments.empty()) arguments.emplace_back();
  if (!with.Is(Data::Kind::Null)) arguments.front() = with;
  if (call == kSetActive) {
    target->SetActive(arguments.front().Bool());
  } else {
    CallComponent(*target, call, &arguments);
  }
}

bool WiredCall::IsValid() const { return call == kSetActive || CallComponent(*target, call, nullptr); }

}  // namespace rq

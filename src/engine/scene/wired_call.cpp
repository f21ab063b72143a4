#include "engine/scene/wired_call.h"

#include "engine/assets/types.h"
#include "engine/scene/component.h"

namespace rq {
namespace {

constexpr std::string_view kSetActive = "SetActive";

/// Finds "Type.Method" among the object's components and, given an argument, calls it.
bool CallComponent(const GameObject& object, std::string_view call, const Data* argument) {
  const size_t dot = call.find('.');
  if (dot == std::string_view::npos) return false;
  for (const auto& owned : object.Components()) {
    Component& component = *owned;
    if (Types::NameOf(typeid(component)) == call.substr(0, dot)) {
      return Fields::Call(component, call.substr(dot + 1), argument);
    }
  }
  return false;
}

}  // namespace

void WiredCall::Run(const Data& eventArgument) const {
  if (!target) return;
  const Data& argument = with.Is(Data::Kind::Null) ? eventArgument : with;
  if (call == kSetActive) {
    target->SetActive(argument.Bool());
  } else {
    CallComponent(*target, call, &argument);
  }
}

bool WiredCall::IsValid() const { return call == kSetActive || CallComponent(*target, call, nullptr); }

}  // namespace rq

#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/core.h>

#include "base/data.h"
#include "engine/scene/ref.h"

namespace rq {

class GameObject;

/// A call that the data attaches to an event: `{target: Popup, call: Window.Close}`. The target defaults to the
/// event's own object; `call` names one of its components and a method that this offers in `Describe`, or is
/// `SetActive`; `with` gives the argument, which otherwise is the event's first.
struct WiredCall {
  /// Does nothing when the target has gone.
  void Run(const Data& eventArgument) const;

  /// Whether the target offers the method.
  bool IsValid() const;

  static Data Argument() { return {}; }

  template <class First, class... Rest>
  static Data Argument(const First& first, const Rest&...) {
    if constexpr (std::is_arithmetic_v<First> || std::is_same_v<First, std::string>) {
      return Data::Scalar(fmt::format("{}", first));
    } else {
      return {};
    }
  }

  Ref<GameObject> target;
  std::string call;
  Data with;
};

}  // namespace rq

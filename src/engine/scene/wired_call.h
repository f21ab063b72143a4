#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/core.h>

#include "base/data.h"
#include "engine/scene/ref.h"

namespace rq {

class GameObject;

/// A call that the data attaches to an event: `{target: Popup, call: Window.Close}`. The target defaults to the
/// event's own object; `call` names one of its components and a method that this offers in `Describe`, or is
/// `SetActive`; the method gets the event's arguments, or `with` in place of the first.
struct WiredCall {
  /// Does nothing when the target has gone.
  void Run(std::vector<Data> arguments) const;

  /// Whether the target offers the method.
  bool IsValid() const;

  /// An event's argument as data: numbers, texts and references are passed on, anything else is null.
  template <class T>
  static Data Argument(const T& value) {
    if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
      return Data::Scalar(fmt::format("{}", value));
    } else if constexpr (requires { value.GetHandle(); }) {
      return Data::Link(value.GetHandle().Bits());
    } else {
      return {};
    }
  }

  Ref<GameObject> target;
  std::string call;
  Data with;
};

}  // namespace rq

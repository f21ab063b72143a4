#pragma once

#include <any>
#include <array>
#include <bit>
#include <concepts>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "engine/scene/callback.h"

namespace rq {

/// Marks a class whose type is a key on the event bus.
struct EventParams {
  EventParams() = default;
  EventParams(const EventParams&) = default;
  EventParams& operator=(const EventParams&) = default;
  virtual ~EventParams() = default;
};

/// What makes two listeners the same one.
struct ListenerIdentity {
  /// Equal to no other.
  static ListenerIdentity Unique() {
    static std::uint64_t lastClosure = 0;
    return {.closure = ++lastClosure};
  }

  bool operator==(const ListenerIdentity&) const = default;

  Handle owner;  ///< Tells a component from an earlier one at the same address.
  const void* object = nullptr;
  std::array<std::uintptr_t, 2> function{};
  std::uint64_t closure = 0;
};

/// A listener on the event bus, which takes the event's `Value` or nothing. `{this, &Shop::OnCoinChange}` is the same
/// listener each time it is written, as is a plain function; a closure is the same only as its copies. One that is
/// bound to a component falls silent when that is destroyed.
template <class Value>
struct EventCallback {
  using Call = Callback<void(Value)>;

  EventCallback(ListenerIdentity identity, Call call) : identity(identity), call(std::move(call)) {}

  template <class T, class Method, class Class>
    requires std::is_function_v<Method>
  EventCallback(T* object, Method Class::* method) {
    identity.object = static_cast<const Class*>(object);
    identity.function = std::bit_cast<decltype(identity.function)>(method);
    if constexpr (std::derived_from<T, Entity>) {
      identity.owner = object->GetHandle();
      call = Call(object, method);
    } else {
      call = std::bind_front(method, object);
    }
  }

  template <class Function>
    requires std::constructible_from<Call, Function>
  EventCallback(Function function) : call(function) {
    if constexpr (std::is_pointer_v<Function>) {
      identity.function[0] = std::bit_cast<std::uintptr_t>(function);
    } else {
      identity = ListenerIdentity::Unique();
    }
  }

  template <class Function>
    requires std::constructible_from<Call, Function>
  EventCallback(Ref<Entity> owner, Function function)
      : identity(ListenerIdentity::Unique()), call(owner, std::move(function)) {}

  ListenerIdentity identity;
  Call call;
};

/// A listener of an integer or a text key.
using ValueCallback = EventCallback<const std::any&>;

/// A listener of the event type `T`; it is given null when there is no value.
template <class T>
using ParamsCallback = EventCallback<const T*>;

}  // namespace rq

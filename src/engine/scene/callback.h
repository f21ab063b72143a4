#pragma once

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/scene/ref.h"

namespace rq {

template <class Signature>
class Callback;

/// A function that may be bound to an owner, and does nothing once that owner is destroyed. Write
/// `{this, [this] { ... }}` or `{this, &Popup::Close}` for whatever captures a component; a bare function has no owner.
/// The function takes either all of the arguments or none. Call and test a bound one on the main thread only.
template <class Result, class... Args>
class Callback<Result(Args...)> {
  template <class F>
  static constexpr bool kFits = std::is_invocable_r_v<Result, F&, Args...> || std::is_invocable_r_v<Result, F&>;

 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class F>
    requires(!std::same_as<F, Callback> && kFits<F>)
  Callback(F body) {
    Assign(std::move(body));
  }

  /// Bound to `owner`; empty when there is no such owner.
  template <class F>
    requires kFits<F>
  Callback(Ref<Entity> owner, F body) : owner(owner) {
    if (owner) Assign(std::move(body));
  }

  template <class T, class Method, class Class>
    requires std::is_function_v<Method>
  Callback(T* owner, Method Class::* method) : Callback(Ref<Entity>(owner), std::bind_front(method, owner)) {}

  /// Whether a call would do anything.
  explicit operator bool() const { return function && !IsOrphaned(); }

  /// Whether it had an owner that has since been destroyed.
  bool IsOrphaned() const { return owner.GetHandle().IsSet() && !owner; }

  Ref<Entity> Owner() const { return owner; }

  /// Calls the function; when empty or orphaned, gives a default `Result` instead.
  Result operator()(Args... args) const { return *this ? function(std::forward<Args>(args)...) : Result(); }

 private:
  template <class F>
  void Assign(F body) {
    if constexpr (std::is_invocable_r_v<Result, F&, Args...>) {
      function = std::move(body);
    } else {
      if constexpr (!std::is_convertible_v<F, bool> && std::is_constructible_v<bool, F>) {
        if (!body) return;
      }
      function = [body = std::move(body)](Args...) mutable { return static_cast<Result>(body()); };
    }
  }

  Ref<Entity> owner;
  std::function<Result(Args...)> function;
};

using Action = Callback<void()>;

}  // namespace rq

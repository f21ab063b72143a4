#pragma once

#include <concepts>
#include <cstddef>
#include <functional>

#include "engine/scene/entity.h"

namespace rq {

[[noreturn]] void ThrowNullReference(bool wasSet);

/// Refers to an object, a component or an asset. It tests false once its target is destroyed, and throws
/// `NullReferenceError` when followed then. `T` may be incomplete wherever it is not followed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : handle(target ? target->GetHandle() : Handle()) {}

  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U& target) : handle(target.GetHandle()) {}

  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(Ref<U> other) : handle(other.GetHandle()) {}

  /// The target or null. Do not keep the pointer beyond the frame.
  T* Get() const { return static_cast<T*>(handle.Resolve()); }

  T& operator*() const {
    T* target = Get();
    if (!target) ThrowNullReference(handle.IsSet());
    return *target;
  }
  T* operator->() const { return &**this; }
  explicit operator bool() const { return handle.Resolve() != nullptr; }

  /// The same target as a `U`; empty when it is something else.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(handle.Resolve());
  }

  Handle GetHandle() const { return handle; }

  /// Two references are equal when they were made from the same target, alive or not.
  friend bool operator==(Ref left, Ref right) { return left.handle == right.handle; }
  friend bool operator==(Ref ref, std::nullptr_t) { return !ref; }

 private:
  Handle handle;
};

template <class T>
Ref(T*) -> Ref<T>;

/// Destroys an object (with all below it), a component or an asset at the end of the frame, or of the first frame by
/// which `delay` scaled seconds have passed. An empty reference is ignored.
void Destroy(Ref<Entity> target, float delay = 0);

}  // namespace rq

template <class T>
struct std::hash<rq::Ref<T>> {
  size_t operator()(rq::Ref<T> ref) const { return ref.GetHandle().Bits(); }
};

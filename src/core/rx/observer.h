#pragma once

#include <memory>
#include <tuple>
#include <utility>

#include "core/rx/subject_core.h"
#include "engine/scene/callback.h"

namespace rq::Norvo::RxSystem {

/// A shared handle to whatever takes emissions, which carry a `T` or nothing. Copies are the same observer.
template <class... T>
class Observer {
 public:
  explicit Observer(SubjectCore::SharedReceiver receiver) : receiver(std::move(receiver)) {}

  void Emit(T... value) const {
    const std::tuple<T...> packed(std::move(value)...);
    (*receiver)(&packed);
  }

  const SubjectCore::SharedReceiver& Receiver() const { return receiver; }

  /// A receiver that unpacks each emission for `callback`.
  static SubjectCore::Receiver Unpacking(Callback<void(const T&...)> callback) {
    return [callback = std::move(callback)](const void* packed) {
      std::apply(callback, *static_cast<const std::tuple<T...>*>(packed));
    };
  }

 private:
  SubjectCore::SharedReceiver receiver;
};

/// An observer that calls a function. Two made from one function are still two.
template <class... T>
class ObserverAction : public Observer<T...> {
 public:
  explicit ObserverAction(Callback<void(const T&...)> action)
      : Observer<T...>(std::make_shared<const SubjectCore::Receiver>(Observer<T...>::Unpacking(std::move(action)))) {}
};

}  // namespace rq::Norvo::RxSystem

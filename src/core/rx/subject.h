#pragma once

#include <concepts>
#include <memory>
#include <tuple>
#include <utility>

#include "core/rx/disposables.h"
#include "core/rx/observable.h"

namespace rq::Norvo::RxSystem {

/// What can observe, be observed and be disposed.
template <class S, class... T>
concept ISubject = std::convertible_to<S, Observer<T...>> && std::convertible_to<S, Observable<T...>> &&
                   std::convertible_to<S, Disposable>;

/// A shared handle to a stream of emissions, which carry a `T` or nothing. Any thread may use it.
///
/// Observers are called in the order in which they joined, and one that throws is logged. Whatever they ask of the
/// subject meanwhile is replayed, in order, once the emission has reached them all.
template <class... T>
class Subject : public Observable<T...> {
  static_assert(sizeof...(T) <= 1);

 public:
  Subject() : Subject(true) {}
  explicit Subject(bool onlyEmitOnMainThread) : Observable<T...>(std::make_shared<SubjectCore>(onlyEmitOnMainThread)) {}

  /// Whether an emission from another thread is posted to the main one, rather than delivered where it was made.
  bool OnlyEmitOnMainThread() const { return this->core->onlyEmitOnMainThread; }
  void SetOnlyEmitOnMainThread(bool only) const { this->core->onlyEmitOnMainThread = only; }

  void Emit(T... value) const {
    const Packed packed(std::move(value)...);
    this->core->Emit(&packed, Copy);
  }

  void UnSubscribe(const Observer<T...>& observer) const { this->core->Remove(observer.Receiver()); }

  /// Drops the observers for good; emitting or subscribing is an error from then on.
  void Dispose() const { this->core->Dispose(); }

  operator Disposable() const { return Disposable(this->core); }
  /// Subscribed to another subject, it passes that one's emissions on.
  operator Observer<T...>() const { return Observer<T...>(this->core->Inlet(Copy)); }

 private:
  using Packed = std::tuple<T...>;

  static std::shared_ptr<const void> Copy(const void* packed) {
    return std::make_shared<Packed>(*static_cast<const Packed*>(packed));
  }
};

}  // namespace rq::Norvo::RxSystem

#pragma once

#include <memory>
#include <utility>

#include "core/rx/observer.h"
#include "core/rx/subscribe_extension.h"
#include "core/tokens/wait_token.h"

namespace rq::Norvo::RxSystem {

/// The listening side of a `Subject`. Each way to subscribe gives a handle that ends the subscription, or an empty one
/// after an error line. A callback that is bound to an owner is subscribed until that owner is destroyed.
template <class... T>
class Observable {
 public:
  using Listener = Callback<void(const T&...)>;

  Observable(const Observable&) = default;
  Observable& operator=(const Observable&) = default;

  Disposable Subscribe(const Observer<T...>& observer) const {
    return core->Add(observer.Receiver()) ? core->HandleFor(observer.Receiver()) : Disposable();
  }

  Disposable Subscribe(const Listener& callback) const { return Join(callback, {.owner = callback.Owner()}); }

  Disposable SubscribeOnce(const Listener& callback) const {
    return Join(callback, {.once = true, .owner = callback.Owner()});
  }

  /// The callback is never called after `owner` is destroyed, so it may capture that. Main thread only.
  Disposable SubscribeUntilDestroy(const Listener& callback, Ref<Entity> owner) const {
    return SubscribeExtension::CheckOwner(owner) ? Join(callback, {.owner = owner}) : Disposable();
  }

  Disposable SubscribeOnceUntilDestroy(const Listener& callback, Ref<Entity> owner) const {
    return SubscribeExtension::CheckOwner(owner) ? Join(callback, {.once = true, .owner = owner}) : Disposable();
  }

  /// A token that the next emission finishes.
  WaitToken<T...> WaitEmit() const {
    const WaitToken<T...> token;
    Join(Finishing(token), {.once = true});
    return token;
  }

  /// Likewise, but that emission cancels the token if `owner` has been destroyed by then.
  WaitToken<T...> WaitEmitUntilDestroy(Ref<Entity> owner) const {
    const WaitToken<T...> token;
    Join(Finishing(token), {.once = true, .owner = owner, .onOrphaned = [token] { token.Cancel(); }});
    return token;
  }

 protected:
  explicit Observable(std::shared_ptr<SubjectCore> core) : core(std::move(core)) {}

  std::shared_ptr<SubjectCore> core;

 private:
  Disposable Join(const Listener& callback, SubscribeExtension::Terms terms) const {
    return SubscribeExtension::Subscribe(*core, Observer<T...>::Unpacking(callback), std::move(terms));
  }

  static Listener Finishing(const WaitToken<T...>& token) {
    return [token](const T&... value) { token.SetResult(value...); };
  }
};

}  // namespace rq::Norvo::RxSystem

#pragma once

#include <utility>

#include "core/tokens/typed_wait_token.h"

namespace rq {

/// Any `WaitToken`, whatever its results.
class WaitTokenBase : public WaitTokenCore {
 public:
  using WaitTokenCore::WaitTokenCore;

  bool HasResulted() const { return HasAllResults(); }
  bool IsUnfinished() const { return !IsFinished(); }
  bool HasResultedOrUnfinished() const { return !IsFaultedOrCanceled(); }

  /// Faults `other` with this token's code, message and exception.
  void SetFaultToOther(const WaitTokenBase& other) const { PassFaultTo(other); }

  Task<WaitTokenBase> WaitTaskBase() const { return TaskAs<WaitTokenBase>(); }
};

/// A one-shot future with no, one or two results. Constructing one makes a new token; copies are the same token.
///
///     const WaitToken<ShowResult> shown = ShowAd();
///     co_await shown;
///     if (shown.Result() == ShowResult::Finished) Reward();
template <class... T>
class WaitToken : public TypedWaitToken<WaitToken<T...>, WaitTokenBase, T...> {
  using Typed = TypedWaitToken<WaitToken, WaitTokenBase, T...>;

 public:
  using Typed::SetResult;
  using Typed::Typed;
  using typename Typed::FinishCallback;

  WaitToken() {}

  static WaitToken CreateHasResulted(T... results) { return Typed::CreateWith(std::move(results)...); }

  void SetResult() const
    requires(sizeof...(T) == 0)
  {
    this->SetResultAt(0, true);
  }

  /// Calls back once: in the frame in which the token is seen finished, or when more than `timeOut` seconds have
  /// passed. A time-out leaves the token unfinished.
  WaitToken OnFinishTimeOut(FinishCallback callback, float timeOut, bool useUnscaledTime) const {
    const WaitToken self = *this;
    this->ListenWithTimeOut(Typed::Untyped(std::move(callback)), timeOut, useUnscaledTime);
    return self;
  }
  WaitToken OnFinishTimeOutScaledTime(FinishCallback callback, float timeOut) const {
    return OnFinishTimeOut(std::move(callback), timeOut, false);
  }
  WaitToken OnFinishTimeOutUnscaledTime(FinishCallback callback, float timeOut) const {
    return OnFinishTimeOut(std::move(callback), timeOut, true);
  }

  /// Makes `child` finish as this token does, after this token's callbacks. A token has one parent at most.
  void AddChild(const WaitToken& child) const { this->Adopt(child); }
  void SetParent(const WaitToken& parent) const { parent.AddChild(*this); }
  WaitToken CreateChild() const {
    const WaitToken child;
    AddChild(child);
    return child;
  }
};

/// Lets work on the pool wait for a token. A timeline awaits the token itself.
namespace CustomAwaiterWaitToken {

inline Task<WaitTokenBase> GetAwaiter(const WaitTokenBase& token) { return token.WaitTaskBase(); }

template <class... T>
Task<WaitToken<T...>> GetAwaiter(const WaitToken<T...>& token) {
  return token.WaitTask();
}

}  // namespace CustomAwaiterWaitToken
}  // namespace rq

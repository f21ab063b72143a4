#pragma once

#include <string_view>
#include <utility>

#include "core/tokens/typed_wait_token.h"

namespace rq::Norvo::RxSystem::OldWaitToken {

/// The first generation of tokens, which links freely instead of by parent and child. New code uses `rq::WaitToken`.
template <class... T>
class WaitToken : public TypedWaitToken<WaitToken<T...>, WaitTokenCore, T...> {
  using Typed = TypedWaitToken<WaitToken, WaitTokenCore, T...>;
  static constexpr std::string_view kNoun = sizeof...(T) == 0 ? "success" : "result";

 public:
  using Typed::Typed;

  WaitToken() {}

  static WaitToken CreateSucceeded(T... results) { return Typed::CreateWith(std::move(results)...); }

  bool IsSucceeded() const { return this->HasAllResults(); }

  void SetSuccess() const
    requires(sizeof...(T) == 0)
  {
    this->SetResultAt(0, true, kNoun);
  }

  /// Makes `other` finish as this token does, or did. A token may follow any number of others.
  void NotifyOtherWhenFinished(const WaitToken& other) const { this->Lead(other, kNoun); }
  void WaitOtherFinished(const WaitToken& other) const { other.NotifyOtherWhenFinished(*this); }
};

}  // namespace rq::Norvo::RxSystem::OldWaitToken

#pragma once

#include <tuple>
#include <utility>

#include "core/tokens/wait_token_core.h"
#include "engine/scene/callback.h"

namespace rq {

/// The operations that both generations of tokens share and that need to know the token's class and results.
/// Reading a result throws `NullReferenceError` while unfinished, `CanceledError` once canceled, or the fault.
template <class Token, class Base, class... T>
class TypedWaitToken : public Base {
  static_assert(sizeof...(T) <= 2);
  static constexpr bool kSingle = sizeof...(T) == 1;
  static constexpr bool kPair = sizeof...(T) == 2;
  using First = std::tuple_element_t<0, std::tuple<T..., bool>>;
  using Second = std::tuple_element_t<1, std::tuple<T..., bool, bool>>;

 public:
  /// Takes the token, or nothing.
  using FinishCallback = Callback<void(const Token&)>;

  /// A new, unfinished token.
  TypedWaitToken() : TypedWaitToken(true) {}
  explicit TypedWaitToken(bool startWaitNow) : Base(Base::NewState(kPair ? 2 : 1, startWaitNow)) {}
  explicit TypedWaitToken(typename Base::SharedState state) : Base(std::move(state)) {}

  static Token CreateCanceled() {
    const Token token;
    token.Cancel();
    return token;
  }

  /// Takes what `SetFault` takes.
  template <class... Fault>
  static Token CreateFaulted(Fault... fault) {
    const Token token;
    token.SetFault(std::move(fault)...);
    return token;
  }

  /// Calls back once, on the main thread, when the token has finished in any way; at once if it has already.
  /// Callbacks run in the order added, and one that throws is logged.
  Token OnFinish(FinishCallback callback) const {
    const Token self = Self();
    this->Listen(Untyped(std::move(callback)));
    return self;
  }

  /// The task that yields this token once it has finished in any way.
  Task<Token> WaitTask() const { return this->template TaskAs<Token>(); }

  void SetResult(First result) const
    requires kSingle
  {
    this->SetResultAt(0, std::move(result));
  }

  /// A pair finishes when it has both halves.
  void SetResult1(First result) const
    requires kPair
  {
    this->SetResultAt(0, std::move(result));
  }
  void SetResult2(Second result) const
    requires kPair
  {
    this->SetResultAt(1, std::move(result));
  }

  First Result() const
    requires kSingle
  {
    return std::any_cast<First>(this->ResultAt(0));
  }
  First Result1() const
    requires kPair
  {
    return std::any_cast<First>(this->ResultAt(0));
  }
  Second Result2() const
    requires kPair
  {
    return std::any_cast<Second>(this->ResultAt(1));
  }

 protected:
  Token Self() const { return Token(this->state); }

  static Token CreateWith(T... results) {
    const Token token;
    int index = 0;
    (token.SetResultAt(index++, std::move(results)), ...);
    if (index == 0) token.SetResultAt(0, true);
    return token;
  }

  static typename Base::Listener Untyped(FinishCallback callback) {
    return [callback = std::move(callback)](const typename Base::SharedState& done) { callback(Token(done)); };
  }
};

}  // namespace rq

#pragma once

#include <any>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "base/task.h"

namespace rq {

/// What every wait token is: a shared handle, never empty, to something that finishes once, with its results, a cancel
/// or a fault. A later attempt to finish it only writes a log line. Any thread may use it, and a timeline can
/// `co_await` it.
class WaitTokenCore {
 protected:
  struct State;
  using SharedState = std::shared_ptr<State>;

 public:
  static constexpr bool kAwaitByCopy = true;

  explicit WaitTokenCore(SharedState state) : state(std::move(state)) {}
  WaitTokenCore(const WaitTokenCore&) = default;
  WaitTokenCore& operator=(const WaitTokenCore&) = default;
  bool operator==(const WaitTokenCore&) const = default;

  bool IsFinished() const;
  bool IsCanceled() const;
  bool IsFaulted() const;
  bool IsFaultedOrCanceled() const { return IsFaulted() || IsCanceled(); }
  bool KeepWaiting() const { return !IsFinished(); }

  /// A flag for the token's users, set from the start unless they asked otherwise. It has no bearing on finishing.
  bool IsStartedWait() const;
  bool IsWaiting() const { return IsStartedWait() && !IsFinished(); }
  void StartWait() const;

  void Cancel() const;

  void SetFault(std::optional<std::int64_t> errorCode, std::optional<std::string> errorMessage = {},
                std::exception_ptr rawException = {}) const;
  void SetFault(std::int64_t errorCode) const { SetFault(errorCode, {}); }
  void SetFault(std::string errorMessage) const { SetFault({}, std::move(errorMessage)); }
  void SetFault(std::exception_ptr rawException) const { SetFault({}, {}, std::move(rawException)); }

  std::optional<std::int64_t> ErrorCode() const;
  std::optional<std::string> ErrorMessage() const;
  /// The exception given with the fault, or else one that says `FaultToString`. Null unless the token is faulted.
  std::exception_ptr Exception() const;
  /// A line each for the fault's code, message and exception. Nothing, after an error line, unless it is faulted.
  std::optional<std::string> FaultToString() const;

 protected:
  using Listener = std::function<void(const SharedState&)>;

  /// An unfinished token that needs one or two results.
  static SharedState NewState(int resultCount, bool startWaitNow);

  bool HasAllResults() const;
  /// `noun` is what a refusal calls the result.
  void SetResultAt(int index, const std::any& result, std::string_view noun = "result") const;
  /// Throws unless the token has finished with its results.
  const std::any& ResultAt(int index) const;

  /// Calls `listener` on the main thread once the token has finished.
  void Listen(Listener listener) const;
  /// Likewise, but noticed once a frame, and also called when `timeOut` seconds pass first.
  void ListenWithTimeOut(Listener listener, float timeOut, bool useUnscaledTime) const;

  /// Makes `follower` finish as this token does, or did.
  void Lead(const WaitTokenCore& follower, std::string_view noun = "result") const;
  /// The same for a token that may have only one such leader.
  void Adopt(const WaitTokenCore& child) const;
  void PassFaultTo(const WaitTokenCore& other) const;

  /// The one task that yields this token as a `Token`, on the pool, once it has finished.
  template <class Token>
  Task<Token> TaskAs() const {
    const TaskSource<Token> source;
    Task<Token> task = source.GetTask();
    EditTaskSlot(typeid(Token), [&](std::any& slot) {
      if (slot.has_value()) task = std::any_cast<WeakTask<Token>&>(slot).Lock().value_or(task);
      slot = WeakTask<Token>(task);  // The task will hold the token.
    });
    if (task == source.GetTask()) ListenOnPool([source](const SharedState& done) { source.SetResult(Token(done)); });
    return task;
  }

  SharedState state;

 private:
  void EditTaskSlot(const std::type_info& tokenType, const std::function<void(std::any&)>& edit) const;
  void ListenOnPool(Listener listener) const;
};

}  // namespace rq

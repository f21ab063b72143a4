#include "core/tokens/wait_token_core.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <map>
#include <mutex>
#include <typeindex>
#include <vector>

#include "base/log.h"
#include "core/clock.h"
#include "core/norvo_rx.h"
#include "engine/assets/types.h"

namespace rq {
namespace {

enum class Outcome { Unfinished, Resulted, Canceled, Faulted };

std::string TypeAndMessage(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    return fmt::format("{}: {}", Types::NameOf(typeid(error)), error.what());
  } catch (...) {
    return ErrorMessageOf(failure);
  }
}

Timeline TimeOutTimeline(WaitTokenCore token, std::function<void()> report, float timeOut, bool unscaled) {
  const double start = ClockNow(unscaled);
  co_await Until([&] { return token.IsFinished() || ClockNow(unscaled) - start > timeOut; });
  Log::Guard(report);
}

}  // namespace

/// The results and the fault are written under the lock before `outcome`, and never again.
struct WaitTokenCore::State : std::enable_shared_from_this<State> {
  /// Ends the token, releases the lock and tells the listeners. Returns the followers, which are still to be told.
  std::vector<WaitTokenCore> Finish(Outcome how, std::unique_lock<std::mutex>& lock) {
    outcome = how;
    auto callbacks = std::exchange(listOnFinish, {});
    const auto taskEnders = std::exchange(poolListeners, {});
    auto untold = std::exchange(listChild, {});
    lock.unlock();

    for (const auto& listener : taskEnders) TellOnPool(listener);
    if (!callbacks.empty()) InvokeListActionInMainThread(std::move(callbacks));
    return untold;
  }

  void InvokeListActionInMainThread(std::vector<Listener> callbacks) {
    NorvoRx::RunAction([self = shared_from_this(), callbacks = std::move(callbacks)] {
      for (const auto& callback : callbacks) Log::Guard([&] { callback(self); });
    });
  }

  void TellOnPool(const Listener& listener) { TaskPool::Post(std::bind_front(listener, shared_from_this())); }

  /// Adds the listener unless the token has finished. Returns whether it did.
  bool Enlist(std::vector<Listener>& list, const Listener& listener) {
    const std::scoped_lock lock(objectLock);
    if (outcome == Outcome::Unfinished) list.push_back(listener);
    return outcome == Outcome::Unfinished;
  }

  std::mutex objectLock;
  std::atomic<Outcome> outcome = Outcome::Unfinished;
  std::atomic<bool> isStartedWait = true;
  int missingResults = 1;
  std::array<std::any, 2> results;
  std::optional<std::int64_t> errorCode;
  std::optional<std::string> errorMessage;
  std::exception_ptr rawException;
  std::exception_ptr faultStringException;
  std::vector<Listener> listOnFinish;
  std::vector<Listener> poolListeners;
  std::vector<WaitTokenCore> listChild;
  std::optional<std::weak_ptr<State>> parent;
  std::map<std::type_index, std::any> tasks;
};

WaitTokenCore::SharedState WaitTokenCore::NewState(int resultCount, bool startWaitNow) {
  auto state = std::make_shared<State>();
  state->missingResults = resultCount;
  state->isStartedWait = startWaitNow;
  return state;
}

bool WaitTokenCore::IsFinished() const { return state->outcome != Outcome::Unfinished; }

bool WaitTokenCore::IsCanceled() const { return state->outcome == Outcome::Canceled; }

bool WaitTokenCore::IsFaulted() const { return state->outcome == Outcome::Faulted; }

bool WaitTokenCore::HasAllResults() const { return state->outcome == Outcome::Resulted; }

bool WaitTokenCore::IsStartedWait() const { return state->isStartedWait; }

void WaitTokenCore::StartWait() const { state->isStartedWait = true; }

// Each way of finishing works on a copy of the handle, since a callback may replace or destroy this one.

void WaitTokenCore::Cancel() const {
  const auto self = state;
  std::unique_lock lock(self->objectLock);
  if (IsFinished()) return Log::Warning("WaitToken finished, cannot cancel!");
  for (const auto& follower : self->Finish(Outcome::Canceled, lock)) follower.Cancel();
}

void WaitTokenCore::SetFault(std::optional<std::int64_t> errorCode, std::optional<std::string> errorMessage,
                             std::exception_ptr rawException) const {
  const WaitTokenCore self = *this;
  std::unique_lock lock(state->objectLock);
  if (IsFinished()) return Log::Error("WaitToken finished, cannot set fault!");
  state->errorCode = errorCode;
  state->errorMessage = std::move(errorMessage);
  state->rawException = std::move(rawException);
  for (const auto& follower : state->Finish(Outcome::Faulted, lock)) self.PassFaultTo(follower);
}

void WaitTokenCore::SetResultAt(int index, const std::any& result, std::string_view noun) const {
  const auto self = state;
  std::unique_lock lock(self->objectLock);
  if (IsFinished()) return Log::Error("WaitToken finished, cannot set {}!", noun);
  if (self->results[index].has_value()) return Log::Error("Result {} has been set, cannot set again!", index + 1);
  self->results[index] = result;

  const auto untold = --self->missingResults == 0 ? self->Finish(Outcome::Resulted, lock) : self->listChild;
  if (lock) lock.unlock();
  for (const auto& follower : untold) follower.SetResultAt(index, result, noun);
}

const std::any& WaitTokenCore::ResultAt(int index) const {
  if (!IsFinished()) throw NullReferenceError("WaitToken is not finished. Please wait!");
  if (IsCanceled()) throw CanceledError("No result because was canceled");
  if (IsFaulted()) std::rethrow_exception(Exception());
  return state->results[index];
}

std::optional<std::int64_t> WaitTokenCore::ErrorCode() const { return IsFaulted() ? state->errorCode : std::nullopt; }

std::optional<std::string> WaitTokenCore::ErrorMessage() const {
  return IsFaulted() ? state->errorMessage : std::nullopt;
}

std::exception_ptr WaitTokenCore::Exception() const {
  if (!IsFaulted()) return nullptr;
  if (state->rawException) return state->rawException;
  const std::scoped_lock lock(state->objectLock);
  if (!state->faultStringException) state->faultStringException = std::make_exception_ptr(Error(*FaultToString()));
  return state->faultStringException;
}

std::optional<std::string> WaitTokenCore::FaultToString() const {
  if (!IsFaulted()) {
    Log::Error("Cannot get fault string because wait token is not {}", IsFinished() ? "fault" : "finished");
    return std::nullopt;
  }
  std::string text;
  if (state->errorCode) text += fmt::format("Error Code: {}\n", *state->errorCode);
  if (state->errorMessage) text += fmt::format("Error Message: {}\n", *state->errorMessage);
  if (state->rawException) text += fmt::format("Exception: {}\n", TypeAndMessage(state->rawException));
  return text;
}

void WaitTokenCore::Listen(Listener listener) const {
  if (!state->Enlist(state->listOnFinish, listener)) state->InvokeListActionInMainThread({std::move(listener)});
}

void WaitTokenCore::ListenOnPool(Listener listener) const {
  if (!state->Enlist(state->poolListeners, listener)) state->TellOnPool(listener);
}

void WaitTokenCore::ListenWithTimeOut(Listener listener, float timeOut, bool useUnscaledTime) const {
  if (IsFinished()) return Listen(std::move(listener));
  NorvoRx::RunCoroutineAsync(
      TimeOutTimeline(*this, std::bind_front(std::move(listener), state), timeOut, useUnscaledTime));
}

void WaitTokenCore::Lead(const WaitTokenCore& follower, std::string_view noun) const {
  std::unique_lock lock(state->objectLock);
  if (!IsFinished()) {
    if (std::ranges::find(state->listChild, follower) != state->listChild.end()) return;
    state->listChild.push_back(follower);
  }
  const Outcome outcome = state->outcome;
  const auto held = state->results;
  lock.unlock();

  if (outcome == Outcome::Canceled) return follower.Cancel();
  if (outcome == Outcome::Faulted) return PassFaultTo(follower);
  // A pair that holds only one half so far passes that on now, or the follower could never finish.
  for (int index = 0; index < std::ssize(held); ++index) {
    if (held[index].has_value()) follower.SetResultAt(index, held[index], noun);
  }
}

void WaitTokenCore::Adopt(const WaitTokenCore& child) const {
  if (child == *this) return Log::Error("Cannot add self is child");
  {
    const std::scoped_lock lock(child.state->objectLock);
    if (const auto& parent = child.state->parent) {
      if (parent->lock() != state) Log::Error("This child already has parent");
      return;
    }
    child.state->parent = state;
  }
  Lead(child);
}

void WaitTokenCore::PassFaultTo(const WaitTokenCore& other) const {
  other.SetFault(ErrorCode(), ErrorMessage(), IsFaulted() ? state->rawException : nullptr);
}

void WaitTokenCore::EditTaskSlot(const std::type_info& tokenType, const std::function<void(std::any&)>& edit) const {
  const std::scoped_lock lock(state->objectLock);
  edit(state->tasks[tokenType]);
}

}  // namespace rq

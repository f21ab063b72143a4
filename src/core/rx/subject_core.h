#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "core/rx/disposable.h"

namespace rq::Norvo::RxSystem {

/// A subject whatever its values' type, which only `Subject`, `Observable` and `Observer` know.
class SubjectCore final : public Disposable::Target, public std::enable_shared_from_this<SubjectCore> {
 public:
  /// Takes the address of the emitted value. An observer's identity is its receiver's address.
  using Receiver = std::function<void(const void* value)>;
  using SharedReceiver = std::shared_ptr<const Receiver>;
  /// Copies a value whose delivery has to wait.
  using Copier = std::shared_ptr<const void> (*)(const void* value);

  explicit SubjectCore(bool onlyEmitOnMainThread) : onlyEmitOnMainThread(onlyEmitOnMainThread) {}
  ~SubjectCore() override;

  /// How many observers all subjects have together.
  static int SubscriptionCount();

  void Emit(const void* value, Copier copy);
  /// Returns false, after an error line, when the subject is disposed or has the receiver already.
  bool Add(const SharedReceiver& receiver);
  void Remove(const SharedReceiver& receiver);
  void Dispose() override;

  /// A handle that removes `receiver`. It keeps neither that nor the subject alive.
  Disposable HandleFor(const SharedReceiver& receiver);

  /// The one receiver that emits on this subject.
  SharedReceiver Inlet(Copier copy);

  std::atomic<bool> onlyEmitOnMainThread;

 private:
  /// Delivers to every receiver, then replays the calls that they made. The lock is held.
  void InternalEmit(const void* value);

  std::recursive_mutex mutex;
  std::vector<SharedReceiver> listObserver;
  std::vector<std::function<void()>> actionWhileEmittingQueue;
  Receiver inlet;
  bool isDisposed = false;
  bool isEmitting = false;
  bool handingActionWhileEmittingQueue = false;
};

}  // namespace rq::Norvo::RxSystem

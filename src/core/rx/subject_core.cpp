#include "core/rx/subject_core.h"

#include <algorithm>

#include "base/log.h"
#include "core/norvo_rx.h"

namespace rq::Norvo::RxSystem {
namespace {

std::atomic<size_t> subscriptions = 0;

}  // namespace

SubjectCore::~SubjectCore() { subscriptions -= listObserver.size(); }

int SubjectCore::SubscriptionCount() { return static_cast<int>(subscriptions); }
namespace {

constexpr std::string_view kDisposedErrorMessage = "Cannot Emit because disposed";

}  // namespace

void SubjectCore::Emit(const void* value, Copier copy) {
  const auto self = shared_from_this();  // An observer may drop the last handle.
  std::unique_lock lock(mutex);
  if (isDisposed) {
    Log::Error(kDisposedErrorMessage);
  } else if (isEmitting) {
    actionWhileEmittingQueue.emplace_back([this, kept = copy(value), copy] { Emit(kept.get(), copy); });
  } else if (onlyEmitOnMainThread && !NorvoRx::IsMainThread()) {
    // Posted without this lock held, so that no subject's lock is ever taken before the scheduler's.
    lock.unlock();
    NorvoRx::RunAction([self, kept = copy(value)] {
      const std::scoped_lock lock(self->mutex);
      if (!self->isDisposed) self->InternalEmit(kept.get());
    });
  } else {
    InternalEmit(value);
  }
}

bool SubjectCore::Add(const SharedReceiver& receiver) {
  const std::scoped_lock lock(mutex);
  if (isDisposed) {
    Log::Error(kDisposedErrorMessage);
    return false;
  }
  if (isEmitting) {
    actionWhileEmittingQueue.emplace_back([this, receiver] { Add(receiver); });
    return true;
  }
  if (std::ranges::find(listObserver, receiver) != listObserver.end()) {
    Log::Error("Cannot add an observer twice");
    return false;
  }
  listObserver.push_back(receiver);
  ++subscriptions;
  return true;
}

void SubjectCore::Remove(const SharedReceiver& receiver) {
  const std::scoped_lock lock(mutex);
  if (isEmitting) {
    actionWhileEmittingQueue.emplace_back([this, receiver] { Remove(receiver); });
  } else {
    subscriptions -= std::erase(listObserver, receiver);
  }
}

void SubjectCore::Dispose() {
  std::vector<SharedReceiver> dropped;  // What they captured goes after the lock is released.
  const std::scoped_lock lock(mutex);
  if (isEmitting) {
    actionWhileEmittingQueue.emplace_back([this] { Dispose(); });
  } else {
    dropped.swap(listObserver);
    subscriptions -= dropped.size();
    isDisposed = true;
  }
}

Disposable SubjectCore::HandleFor(const SharedReceiver& receiver) {
  return DisposableAction([weakSubject = weak_from_this(), weakReceiver = std::weak_ptr(receiver)] {
    if (const auto subject = weakSubject.lock()) subject->Remove(weakReceiver.lock());
  });
}

SubjectCore::SharedReceiver SubjectCore::Inlet(Copier copy) {
  const std::scoped_lock lock(mutex);
  if (!inlet) inlet = [this, copy](const void* value) { Emit(value, copy); };
  return {shared_from_this(), &inlet};
}

void SubjectCore::InternalEmit(const void* value) {
  isEmitting = true;
  for (const auto& receiver : listObserver) Log::Guard([&] { (*receiver)(value); });
  isEmitting = false;
  if (handingActionWhileEmittingQueue) return;

  handingActionWhileEmittingQueue = true;
  for (size_t next = 0; next < actionWhileEmittingQueue.size(); ++next) {
    Log::Guard(std::exchange(actionWhileEmittingQueue[next], nullptr));
  }
  actionWhileEmittingQueue.clear();
  handingActionWhileEmittingQueue = false;
}

}  // namespace rq::Norvo::RxSystem

/*
 * Runs the Firebase SDK's dependency check with a time limit and, when it reports `Available`,
 * keeps the default app for other services. `Init` lets only its first call start `Check`, which
 * waits for the task and leaves the verdict to `Conclude`. Both the time-out and the verdict end
 * in `init.Finish`, which releases those who wait on the token.
 */
#include "services/firebase/firebase_manager.h"

#include "core/waits/wait_for_task_end.h"
#include "services/service_waits.h"

namespace rq::Norvo::FirebaseSystem {
namespace {

using DependencyStatus = FirebaseSdk::DependencyStatus;

std::string MessageOf(const std::exception_ptr& failure) {
  const std::string message = ErrorMessageOf(failure);
  return message.empty() ? "unknown error message" : message;
}

void LogOutcome(const Task<DependencyStatus>& check) {
  if (check.Status() != TaskStatus::Succeeded) return;
  if (check.Result() == DependencyStatus::Available) {
    Log::Info("<color=green>CheckAndFixDependenciesAsync success!</color>");
  } else {
    Log::Info("<color=red>CheckAndFixDependenciesAsync failed: {}</color>", EnumName(check.Result()));
  }
}

}  // namespace

Ref<FirebaseManager> FirebaseManager::Instance() {
  // The base's version is named in full because this one hides it; a bare `Instance()` would call
  // itself for ever.
  if (const auto existing = RunLongComponent::Instance()) return existing;
  return GameObject::Create("Firebase Manager")->AddComponent<FirebaseManager>();
}

Task<DependencyStatus> FirebaseManager::CheckAndFixDependenciesAsync() {
  try {
    const auto check = FirebaseSdk::Instance().CheckAndFixDependencies();
    check.ContinueWith(LogOutcome);
    return check;
  } catch (...) {
    Log::Exception();
    // A check that cannot start becomes a task that has already ended, so callers handle one kind
    // of answer and need no catch.
    const TaskSource<DependencyStatus> substitute;
    substitute.SetResult(DependencyStatus::UnavailableOther);
    return substitute.GetTask();
  }
}

void FirebaseManager::Init() {
  if (init.Begin()) StartTimeline(Check());
}

Timeline FirebaseManager::Check() {
  const auto check = CheckAndFixDependenciesAsync();
  co_await UntilOrTimeOut([check] { return check.IsCompleted(); }, kStartUpSeconds);
  // An answer that comes later is still logged by `LogOutcome`, but the start-up stays failed and
  // `firebaseApp` null.
  if (!check.IsCompleted()) {
    Log::Error("FirebaseManager initialize failed: the dependency check did not answer in {} s", kStartUpSeconds);
    init.Finish(false);
    co_return;
  }
  co_await WaitForTaskEnd(check);
  init.Finish(Conclude(check));
}

bool FirebaseManager::Conclude(const Task<DependencyStatus>& check) {
  try {
    if (check.IsFaulted()) {
      Log::Error("FirebaseManager initialize failed, checkAndFixDependenciesAsync task is faulted: {}",
                 MessageOf(check.Exception()));
    } else if (check.Result() != DependencyStatus::Available) {
      Log::Error("FirebaseManager initialize failed: DependencyStatus is not available");
    } else {
      // Assigned before `Check` calls `init.Finish`, so whoever the token wakes can already use
      // `App()`.
      firebaseApp = FirebaseSdk::Instance().DefaultApp();
      Log::Info("<color=green>FirebaseManager initialize success</color>");
      return true;
    }
  } catch (...) {
    // Whatever is thrown while the result is read or the app is fetched counts as a failed
    // start-up; if it escaped, `Check` would never reach `init.Finish`.
    Log::Error("FirebaseManager initialize failed: {}", MessageOf(std::current_exception()));
  }
  return false;
}

}  // namespace rq::Norvo::FirebaseSystem

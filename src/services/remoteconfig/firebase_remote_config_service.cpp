/*
 * Fetches and activates values through the Firebase Remote Config SDK and reads them back in the
 * kind the caller asks for. `Initialize` follows the start-up of `FirebaseManager`. `FetchConfig`
 * starts `Fetch`, which wraps `FetchAndActivate`: the inner timeline sets only true, and its early
 * exits leave the token open for `Fetch` to finish with false.
 */
#include "services/remoteconfig/firebase_remote_config_service.h"

#include "core/waits/wait_for_task_end.h"
#include "sdk/firebase_remote_config_sdk.h"
#include "services/firebase/firebase_manager.h"

namespace rq::Norvo::RemoteConfigSystem::RemoteConfigServices {
namespace {

using FetchStatus = FirebaseRemoteConfigSdk::FetchStatus;

FirebaseRemoteConfigSdk& Sdk() { return FirebaseRemoteConfigSdk::Instance(); }

// Logs why an ended task did not succeed.
bool CheckTask(const TaskBase& task, std::string_view canceledMessage) {
  if (task.IsFaulted()) Log::Exception(task.Exception());
  if (task.IsCanceled()) Log::Error(canceledMessage);
  return task.Status() == TaskStatus::Succeeded;
}

Timeline FetchAndActivate(std::chrono::minutes cacheExpiry, WaitToken<bool> fetched) {
  const Task<> fetch = Sdk().Fetch(cacheExpiry);
  co_await WaitForTaskEnd(fetch);
  if (!CheckTask(fetch, "FirebaseRemoteConfigService fetchTask is canceled")) co_return;

  // The task above may have ended while the SDK still reports a pending fetch, so the status is
  // polled every 0.3 s until it settles; only then does it tell success from failure.
  if (Sdk().LastFetchStatus() == FetchStatus::Pending) {
    Log::Info("FirebaseRemoteConfigService fetch pending by unknown another -> wait end pending");
    while (Sdk().LastFetchStatus() == FetchStatus::Pending) co_await RealSeconds(0.3);
    Log::Info("FirebaseRemoteConfigService end pending -> check fetch result");
  }
  if (Sdk().LastFetchStatus() == FetchStatus::Failure) {
    Log::Error("FirebaseRemoteConfig fetch failed: {}", EnumName(Sdk().LastFailureReason()));
    co_return;
  }
  Log::Info("<color=green>FirebaseRemoteConfigService fetch success!</color>");

  // Fetched values come into use only once they are activated, so success is reported after this
  // step and not after the fetch.
  const Task<> activation = Sdk().Activate();
  co_await WaitForTaskEnd(activation);
  if (!CheckTask(activation, "ActivateTask Canceled")) co_return;
  Log::Info("<color=green>FirebaseRemoteConfigService active success!</color>");
  fetched.SetResult(true);
}

// The kind that `like` holds picks the branch at compile time: for a default of 30, an
// `std::int32_t`, the value is read through `Integer` and returned as an `Int32`. `bool` is tested
// first because it is an integral type too and would otherwise be read as a number.
template <class T>
std::optional<BoxedValue> Read(const std::string& key, const T& like) {
  if constexpr (std::is_same_v<T, bool>) {
    return Sdk().Boolean(key);
  } else if constexpr (std::is_integral_v<T>) {
    return static_cast<T>(Sdk().Integer(key));
  } else if constexpr (std::is_floating_point_v<T>) {
    return static_cast<T>(Sdk().Number(key));
  } else if constexpr (std::is_same_v<T, std::string>) {
    return Sdk().Text(key);
  } else {
    Log::Error("FirebaseRemoteConfigService not code for value type: {}", TypeNameOf(like));
    return std::nullopt;
  }
}

}  // namespace

WaitToken<bool> FirebaseRemoteConfigService::Initialize() {
  const WaitToken<bool> ready;
  FirebaseSystem::FirebaseManager::Instance()->GetWaitTokenInit().OnFinish([ready](const WaitToken<InitStatus>& init) {
    // A start-up token that ended without a result counts as not ready; `HasResulted` is tested
    // first so that `Result` is not read then.
    ready.SetResult(init.HasResulted() && init.Result() == InitStatus::InitSuccess);
  });
  return ready;
}

WaitToken<bool> FirebaseRemoteConfigService::FetchConfig() {
  const WaitToken<bool> fetched;
  StartTimeline(Fetch(fetched));
  return fetched;
}

Timeline FirebaseRemoteConfigService::Fetch(WaitToken<bool> fetched) {
  try {
    co_await FetchAndActivate(std::chrono::minutes(expiredMinutes), fetched);
  } catch (...) {
    Log::Exception();
  }
  // Reached after success, an early exit and an exception alike, so the check keeps a true result
  // from being set over.
  if (!fetched.IsFinished()) fetched.SetResult(false);
}

std::optional<BoxedValue> FirebaseRemoteConfigService::TryGetValue(const std::string& key, const BoxedValue& like) {
  std::optional<BoxedValue> value;
  Log::Guard([&] {
    // A key the SDK does not have leaves `value` empty, so the caller can use its own default and
    // not the SDK's zero or empty value.
    if (Sdk().HasKey(key)) value = std::visit([&](const auto& kind) { return Read(key, kind); }, like);
  });
  return value;
}

}  // namespace rq::Norvo::RemoteConfigSystem::RemoteConfigServices

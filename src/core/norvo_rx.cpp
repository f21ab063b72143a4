#include "core/norvo_rx.h"

#include <atomic>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

#include "base/ordered_map.h"
#include "core/delay_action.h"
#include "engine/scene/scenes.h"

namespace rq {
namespace {

using Norvo::RxSystem::DelayAction;
using Norvo::RxSystem::Disposable;

/// Nothing of a caller's runs or is destroyed under `objectLock`, so a thread may post whatever locks it holds.
struct State {
  std::atomic<std::thread::id> mainThread;
  std::atomic<float> time = 0;
  std::atomic<float> unscaledTime = 0;

  std::mutex objectLock;
  std::vector<Action> listActionExecuteInMainThread;
  std::list<DelayAction> postedDelays;
  OrderedMap<Disposable, Ref<Entity>> dictDisposableWhenObjectDestroyed;

  // The main thread's own.
  Ref<NorvoRx> instance;
  std::vector<Action> running;
  std::list<DelayAction> listDelayActionExecuteInMainThread;
  bool isWalkingDelays = false;
};

State& Scheduler() { return Immortal<State>(); }

void UpdateTime() {
  Scheduler().time = static_cast<float>(Time::Now());
  Scheduler().unscaledTime = static_cast<float>(Time::UnscaledNow());
}

void ExecuteListActionExecuteInMainThread() {
  auto& state = Scheduler();
  {
    const std::scoped_lock lock(state.objectLock);
    state.running.swap(state.listActionExecuteInMainThread);
  }
  for (const auto& action : state.running) Log::Guard(action);
  state.running.clear();
}

void ExecuteListDelayActionExecuteInMainThread() {
  auto& state = Scheduler();
  auto& delays = state.listDelayActionExecuteInMainThread;
  {
    const std::scoped_lock lock(state.objectLock);
    delays.splice(delays.end(), state.postedDelays);
  }
  state.isWalkingDelays = true;
  for (auto delay = delays.begin(); delay != delays.end();) {
    if (delay->IsTimeToExecute() || delay->action.IsOrphaned()) {
      Log::Guard(delay->action);
      delay = delays.erase(delay);
    } else {
      if (!delay->IsInitialized()) delay->Initialize();
      ++delay;
    }
  }
  state.isWalkingDelays = false;
}

void CheckAndDisposeIfObjectDestroyed() {
  auto& state = Scheduler();
  std::vector<Disposable> orphans;
  {
    const std::scoped_lock lock(state.objectLock);
    for (const auto& [handle, owner] : state.dictDisposableWhenObjectDestroyed) {
      if (!owner) orphans.push_back(handle);
    }
  }
  for (const auto& handle : orphans) {
    handle.Dispose();
    NorvoRx::CancelDisposeWhenObjectDestroyed(handle);
  }
}

/// Starts nothing once the application has quit.
TimelineHandle StartOnInstance(Timeline routine) {
  const auto instance = Scheduler().instance;
  return instance ? instance->StartTimeline(std::move(routine)) : TimelineHandle();
}

}  // namespace

void NorvoRx::AutoInitialize() {
  const auto object = GameObject::Create("NorvoRx");
  Scheduler().instance = object->AddComponent<NorvoRx>();
  object->KeepAcrossScenes();
  Log::Info("Auto Initialize NorvoRx");
}

Ref<NorvoRx> NorvoRx::Instance() { return Scheduler().instance; }

bool NorvoRx::IsMainThread() { return Scheduler().mainThread.load() == std::this_thread::get_id(); }

float NorvoRx::Time() { return Scheduler().time; }

float NorvoRx::UnscaledTime() { return Scheduler().unscaledTime; }

void NorvoRx::RunAction(Action action) {
  if (IsMainThread()) {
    Log::Guard(action);
    return;
  }
  const std::scoped_lock lock(Scheduler().objectLock);
  Scheduler().listActionExecuteInMainThread.push_back(std::move(action));
}

void NorvoRx::RunActionDelay(Action action, float delayTime, bool useUnscaledTime) {
  if (delayTime <= 0 && IsMainThread()) return RunAction(std::move(action));
  auto& state = Scheduler();
  // What a delayed action puts off is seen by the same walk, and so counts from this frame.
  auto& list = IsMainThread() && state.isWalkingDelays ? state.listDelayActionExecuteInMainThread : state.postedDelays;
  const std::scoped_lock lock(state.objectLock);
  list.emplace_back(std::move(action), delayTime, useUnscaledTime);
}

void NorvoRx::RunActionDelayScaledTime(Action action, float delayTime) {
  RunActionDelay(std::move(action), delayTime, false);
}

void NorvoRx::RunActionDelayUnscaledTime(Action action, float delayTime) {
  RunActionDelay(std::move(action), delayTime, true);
}

TimelineHandle NorvoRx::RunCoroutine(Timeline routine) {
  if (IsMainThread()) return StartOnInstance(std::move(routine));
  if (Scheduler().mainThread.load() == std::thread::id()) {
    RunCoroutineAsync(std::move(routine));
  } else {
    Log::Error("Only call RunCoroutine in main thread, use RunCoroutineAsync instead");
  }
  return {};
}

WaitToken<TimelineHandle> NorvoRx::RunCoroutineAsync(Timeline routine) {
  return RunFunc([kept = std::make_shared<Timeline>(std::move(routine))] { return StartOnInstance(std::move(*kept)); });
}

void NorvoRx::StopRunCoroutine(TimelineHandle handle) {
  if (!handle) return;
  RunAction([handle] {
    if (const auto instance = Scheduler().instance; instance && handle.RunsOn(*instance)) handle.Stop();
  });
}

void NorvoRx::DisposeWhenObjectDestroyed(const Disposable& handle, Ref<Entity> owner) {
  if (!handle) throw ArgumentError("Cannot bind an empty handle");
  const std::scoped_lock lock(Scheduler().objectLock);
  Scheduler().dictDisposableWhenObjectDestroyed.Add(handle, owner);
}

void NorvoRx::CancelDisposeWhenObjectDestroyed(const Disposable& handle) {
  if (!handle) throw ArgumentError("Cannot unbind an empty handle");
  const std::scoped_lock lock(Scheduler().objectLock);
  Scheduler().dictDisposableWhenObjectDestroyed.Remove(handle);
}

void NorvoRx::Awake() {
  Scheduler().mainThread = std::this_thread::get_id();
  UpdateTime();
  Scenes::OnLoaded().Add(this, CheckAndDisposeIfObjectDestroyed);
}

void NorvoRx::Start() { UpdateTime(); }

void NorvoRx::Update() {
  UpdateTime();
  ExecuteListActionExecuteInMainThread();
  ExecuteListDelayActionExecuteInMainThread();
  onUpdate.Emit();
}

}  // namespace rq

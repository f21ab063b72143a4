#pragma once

#include <concepts>
#include <type_traits>
#include <utility>

#include "base/immortal.h"
#include "core/rx/subject.h"
#include "core/tokens/wait_token.h"
#include "engine/scene/component.h"

namespace rq {

/// The scheduler: where work crosses to the main thread, or is put off until later. Any thread may call it, also before
/// its start-up hook; until then no thread counts as the main one, so everything waits for the first frame.
/// What an action throws is logged, and an action whose owner has been destroyed is dropped.
class NorvoRx final : public Component {
  struct Subjects {
    Norvo::RxSystem::Subject<> update;
    Norvo::RxSystem::Subject<bool> pause;
    Norvo::RxSystem::Subject<> quit;
  };

 public:
  /// Emitted each frame, after the posted and the delayed actions.
  static inline const auto& onUpdate = Immortal<Subjects>().update;
  /// Emits true on pause and false on resume.
  static inline const auto& onApplicationPause = Immortal<Subjects>().pause;
  static inline const auto& onApplicationQuit = Immortal<Subjects>().quit;

  /// The start-up hook, which creates the one instance and keeps it across scenes.
  static void AutoInitialize();
  /// Main thread only.
  static Ref<NorvoRx> Instance();
  static bool IsMainThread();

  /// The frame's clocks as other threads may read them.
  static float Time();
  static float UnscaledTime();

  /// Runs the action at once on the main thread; from elsewhere in the next frame, in the order posted.
  static void RunAction(Action action);

  /// Runs the action `delayTime` seconds after the frame that first sees it, and never in that frame; but at once if
  /// there is no delay and this is the main thread.
  static void RunActionDelay(Action action, float delayTime, bool useUnscaledTime);
  static void RunActionDelayScaledTime(Action action, float delayTime);
  static void RunActionDelayUnscaledTime(Action action, float delayTime);

  /// Runs a function as `RunAction` does. The token gets its value or its exception, or is canceled if the function's
  /// owner has gone. A bound function needs its type spelled out: `RunFunc<int>({this, &Shop::Price})`.
  template <class T>
  static WaitToken<T> RunFunc(Callback<T()> function) {
    const WaitToken<T> token;
    RunAction(Fulfilling(token, std::move(function)));
    return token;
  }
  template <std::invocable Function>
  static auto RunFunc(Function function) {
    return RunFunc(Callback<std::invoke_result_t<Function>()>(std::move(function)));
  }

  /// The same, as `RunActionDelay` does.
  template <class T>
  static WaitToken<T> RunFuncDelay(Callback<T()> function, float delay, bool ignoreTimeScale) {
    const WaitToken<T> token;
    RunActionDelay(Fulfilling(token, std::move(function)), delay, ignoreTimeScale);
    return token;
  }
  template <std::invocable Function>
  static auto RunFuncDelay(Function function, float delay, bool ignoreTimeScale) {
    return RunFuncDelay(Callback<std::invoke_result_t<Function>()>(std::move(function)), delay, ignoreTimeScale);
  }

  /// Starts a timeline that outlives scenes, and so must reach components only through `Ref`s. Before the start-up hook
  /// the start is posted and the handle is empty; after it, a call from another thread is an error.
  static TimelineHandle RunCoroutine(Timeline routine);
  /// Starts such a timeline from any thread.
  static WaitToken<TimelineHandle> RunCoroutineAsync(Timeline routine);
  static void StopRunCoroutine(TimelineHandle handle);

  /// Disposes the handle at the first scene load after `owner` has been destroyed. Throws `ArgumentError` for a handle
  /// that is empty or already bound.
  static void DisposeWhenObjectDestroyed(const Norvo::RxSystem::Disposable& handle, Ref<Entity> owner);
  /// Withdraws the handle's binding, if it has one. Throws `ArgumentError` for an empty handle.
  static void CancelDisposeWhenObjectDestroyed(const Norvo::RxSystem::Disposable& handle);

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnPause(bool paused) override { onApplicationPause.Emit(paused); }
  void OnQuit() override { onApplicationQuit.Emit(); }

  template <class T>
  static Action Fulfilling(const WaitToken<T>& token, Callback<T()> function) {
    return [token, function = std::move(function)] {
      if (!function) return token.Cancel();
      try {
        token.SetResult(function());
      } catch (...) {
        Log::Exception();
        token.SetFault(std::current_exception());
      }
    };
  }
};

}  // namespace rq

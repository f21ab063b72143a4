#pragma once

#include <any>
#include <concepts>
#include <string>
#include <utility>

#include "base/errors.h"
#include "core/events/event_key.h"
#include "core/events/event_observer.h"
#include "core/persistent_singleton.h"

namespace rq {

/// The event bus, with three unrelated kinds of key: integers, texts and event types. Main thread only.
///
/// A dispatch calls the key's listeners at once and guards nothing: it ends at one that throws, or with an
/// `InvalidOperationError` after one that added or removed a listener of that key. Adding a listener again replaces it
/// in place. The listeners last for the run, whichever instance is alive, so the operations need none.
class EventDispatcher final : public PersistentSingleton<EventDispatcher> {
 public:
  /// With `showDebugLog`, a key that the bus does not know is logged.
  static void Dispatch(int key, const std::any& value = {}, bool showDebugLog = false);
  static void AddListener(int key, ValueCallback callback, bool showDebugLog = false);
  static void RemoveListener(int key, const ValueCallback& callback, bool showDebugLog = false);
  /// Forgets the key with all its listeners; a dispatch under way still reaches them.
  static void RemoveListener(int key);

  static void Dispatch(const std::string& key, const std::any& value = {}, bool showDebugLog = false);
  static void AddListener(const std::string& key, ValueCallback callback, bool showDebugLog = false);
  static void RemoveListener(const std::string& key, const ValueCallback& callback, bool showDebugLog = false);
  static void RemoveListener(const std::string& key);

  template <std::derived_from<EventParams> T>
  static void Dispatch() {
    ParamsEventObserver::Instance().Dispatch(typeid(T), nullptr);
  }

  template <std::derived_from<EventParams> T>
  static void Dispatch(const T& eventParams) {
    ParamsEventObserver::Instance().Dispatch(typeid(T), &eventParams);
  }

  template <std::derived_from<EventParams> T>
  static void AddListener(const ParamsCallback<T>& callback, bool /*showDebugLog*/ = false) {
    const auto narrowing = [call = callback.call](const EventParams* value) {
      const auto* typed = dynamic_cast<const T*>(value);
      if (value && !typed) throw InvalidCastError("The event's value is of another type");
      call(typed);
    };
    using Call = ParamsCallback<EventParams>::Call;
    const auto owner = callback.call.Owner();
    ParamsEventObserver::Instance().AddListener(typeid(T),
                                                {callback.identity, owner ? Call(owner, narrowing) : Call(narrowing)});
  }

  template <std::derived_from<EventParams> T>
  static void RemoveListener(const ParamsCallback<T>& callback, bool /*showDebugLog*/ = false) {
    ParamsEventObserver::Instance().RemoveListener(typeid(T), callback.identity);
  }

  template <std::derived_from<EventParams> T>
  static void RemoveListener() {
    ParamsEventObserver::Instance().RemoveListener(typeid(T));
  }

  /// Not offered: throws `NotSupportedError`. See `EventDispatcherExtension::RegisterListener`.
  [[noreturn]] static void RegisterListener(const std::string& key, bool flag);
};

}  // namespace rq

#include "core/events/event_dispatcher.h"

#include "engine/assets/types.h"

namespace rq {
namespace {

/// The value if it is one of those types, else the name of its type.
template <class Printable, class... Others>
std::string TextAs(const std::any& value) {
  if (const auto* held = std::any_cast<Printable>(&value)) return fmt::format("{}", *held);
  if constexpr (sizeof...(Others) > 0) return TextAs<Others...>(value);
  return value.has_value() ? Types::NameOf(value.type()) : "";
}

template <class Key>
void ReportUnheard(const Key& key, const std::any& value) {
  Log::Info("[EventDispatcher{2}] No dispatch to send: (key:{0}, action:{1})", key,
            TextAs<bool, int, std::int64_t, float, double, const char*, std::string>(value),
            std::is_same_v<Key, int> ? "Int32" : "String");
}

}  // namespace

void EventDispatcher::Dispatch(int key, const std::any& value, bool showDebugLog) {
  if (!IntEventObserver::Instance().Dispatch(key, value) && showDebugLog) ReportUnheard(key, value);
}

void EventDispatcher::AddListener(int key, ValueCallback callback, bool) {
  IntEventObserver::Instance().AddListener(key, std::move(callback));
}

void EventDispatcher::RemoveListener(int key, const ValueCallback& callback, bool) {
  IntEventObserver::Instance().RemoveListener(key, callback.identity);
}

void EventDispatcher::RemoveListener(int key) { IntEventObserver::Instance().RemoveListener(key); }

void EventDispatcher::Dispatch(const std::string& key, const std::any& value, bool showDebugLog) {
  if (!StringEventObserver::Instance().Dispatch(key, value) && showDebugLog) ReportUnheard(key, value);
}

void EventDispatcher::AddListener(const std::string& key, ValueCallback callback, bool) {
  StringEventObserver::Instance().AddListener(key, std::move(callback));
}

void EventDispatcher::RemoveListener(const std::string& key, const ValueCallback& callback, bool) {
  StringEventObserver::Instance().RemoveListener(key, callback.identity);
}

void EventDispatcher::RemoveListener(const std::string& key) { StringEventObserver::Instance().RemoveListener(key); }

void EventDispatcher::RegisterListener(const std::string&, bool) {
  throw NotSupportedError("The method or operation is not implemented");
}

}  // namespace rq

#pragma once

#include <any>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "core/events/event_callback.h"

namespace rq {

/// The listeners of one key space, for the whole run. `EventDispatcher` states the rules.
template <class Key, class Value>
class EventObserver {
 public:
  static EventObserver& Instance();

  void AddListener(const Key& key, EventCallback<Value> callback);
  void RemoveListener(const Key& key, const ListenerIdentity& identity);
  void RemoveListener(const Key& key);
  /// Returns false for a key that never had a listener, or was removed whole.
  bool Dispatch(const Key& key, Value value);

 private:
  struct Table;

  std::unordered_map<Key, std::shared_ptr<Table>> observerDictionary;
};

using IntEventObserver = EventObserver<int, const std::any&>;
using StringEventObserver = EventObserver<std::string, const std::any&>;
using ParamsEventObserver = EventObserver<std::type_index, const EventParams*>;

}  // namespace rq

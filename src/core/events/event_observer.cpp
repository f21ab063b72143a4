#include "core/events/event_observer.h"

#include <algorithm>
#include <vector>

#include "base/errors.h"
#include "base/immortal.h"

namespace rq {

template <class Key, class Value>
struct EventObserver<Key, Value>::Table {
  auto Find(const ListenerIdentity& identity) {
    return std::ranges::find_if(listeners, [&](const auto& listener) { return listener->identity == identity; });
  }

  std::vector<std::shared_ptr<const EventCallback<Value>>> listeners;
  unsigned changes = 0;
};

template <class Key, class Value>
EventObserver<Key, Value>& EventObserver<Key, Value>::Instance() {
  return Immortal<EventObserver>();
}

template <class Key, class Value>
void EventObserver<Key, Value>::AddListener(const Key& key, EventCallback<Value> callback) {
  auto& table = observerDictionary[key];
  if (!table) table = std::make_shared<Table>();
  ++table->changes;
  std::erase_if(table->listeners, [](const auto& listener) { return listener->call.IsOrphaned(); });

  const auto found = table->Find(callback.identity);
  auto& place = found == table->listeners.end() ? table->listeners.emplace_back() : *found;
  place = std::make_shared<const EventCallback<Value>>(std::move(callback));
}

template <class Key, class Value>
void EventObserver<Key, Value>::RemoveListener(const Key& key, const ListenerIdentity& identity) {
  const auto entry = observerDictionary.find(key);
  if (entry == observerDictionary.end()) return;
  auto& table = *entry->second;
  const auto found = table.Find(identity);
  if (found == table.listeners.end()) return;
  ++table.changes;
  table.listeners.erase(found);
}

template <class Key, class Value>
void EventObserver<Key, Value>::RemoveListener(const Key& key) {
  observerDictionary.erase(key);
}

template <class Key, class Value>
bool EventObserver<Key, Value>::Dispatch(const Key& key, Value value) {
  const auto entry = observerDictionary.find(key);
  if (entry == observerDictionary.end()) return false;
  // The copies keep the table and the listener alive through a call that removes them.
  const auto table = entry->second;
  const unsigned before = table->changes;
  for (size_t i = 0; i < table->listeners.size(); ++i) {
    const auto listener = table->listeners[i];
    listener->call(value);
    if (table->changes != before) throw InvalidOperationError("A key's listeners were changed during its dispatch");
  }
  return true;
}

template class EventObserver<int, const std::any&>;
template class EventObserver<std::string, const std::any&>;
template class EventObserver<std::type_index, const EventParams*>;

}  // namespace rq

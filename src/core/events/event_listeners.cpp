#include "core/events/event_listeners.h"

namespace rq {
namespace {

template <class T>
T& GetOrAdd(GameObject& object) {
  T* found = object.TryComponent<T>();
  return found ? *found : *object.AddComponent<T>();
}

}  // namespace

void EventListenerBase::Switch(bool on) const {
  for (const auto& registration : registrations) registration.toggle(on);
}

void EventListenerBase::Keep(Registration registration) {
  std::erase_if(registrations, [&](const Registration& earlier) {
    return earlier.key == registration.key && earlier.identity == registration.identity;
  });
  registrations.emplace_back(std::move(registration)).toggle(true);
}

namespace EventDispatcherExtension {

EventListenerBase& GetComponent(const Component& component, bool untilDisable) {
  if (untilDisable) return GetOrAdd<EvenDisableListener>(component.Object());
  return GetOrAdd<EventDestroyListener>(component.Object());
}

void RegisterListener(const Component& component, int key, const ValueCallback& callback, bool untilDisable) {
  GetComponent(component, untilDisable).SetListener(key, callback);
}

void RegisterListener(const Component& component, const std::string& key, const ValueCallback& callback,
                      bool untilDisable) {
  GetComponent(component, untilDisable).SetListener(key, callback);
}

}  // namespace EventDispatcherExtension
}  // namespace rq

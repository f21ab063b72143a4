#pragma once

#include <functional>
#include <string>
#include <typeindex>
#include <variant>
#include <vector>

#include "core/events/event_dispatcher.h"

namespace rq {

/// Puts its object's listeners on the event bus and takes them off again.
class EventListenerBase : public Component {
 public:
  /// Adds a listener to those that it looks after, and registers it at once.
  void SetListener(int key, const ValueCallback& callback) { SetKeyed(key, callback); }
  void SetListener(const std::string& key, const ValueCallback& callback) { SetKeyed(key, callback); }

  template <std::derived_from<EventParams> T>
  void SetListener(const ParamsCallback<T>& callback) {
    Keep({typeid(T), callback.identity, [callback](bool on) {
            on ? EventDispatcher::AddListener<T>(callback) : EventDispatcher::RemoveListener<T>(callback);
          }});
  }

 protected:
  /// Registers or removes them all.
  void Switch(bool on) const;

 private:
  struct Registration {
    std::variant<int, std::string, std::type_index> key;
    ListenerIdentity identity;
    std::function<void(bool on)> toggle;
  };

  template <class Key>
  void SetKeyed(const Key& key, const ValueCallback& callback) {
    Keep({key, callback.identity, [key, callback](bool on) {
            on ? EventDispatcher::AddListener(key, callback) : EventDispatcher::RemoveListener(key, callback);
          }});
  }

  void Keep(Registration registration);

  std::vector<Registration> registrations;
};

/// Listens while its object is active.
class EvenDisableListener final : public EventListenerBase {
  void OnEnable() override { Switch(true); }
  void OnDisable() override { Switch(false); }
};

/// Listens until its object is destroyed.
class EventDestroyListener final : public EventListenerBase {
  void Awake() override { Switch(true); }
  void OnDestroy() override { Switch(false); }
};

/// Listeners that follow the life of a component's object: they pause while it is inactive or, without `untilDisable`,
/// last until it is destroyed.
namespace EventDispatcherExtension {

/// The object's listener component of that kind, added if it has none.
EventListenerBase& GetComponent(const Component& component, bool untilDisable);

void RegisterListener(const Component& component, int key, const ValueCallback& callback, bool untilDisable = true);
void RegisterListener(const Component& component, const std::string& key, const ValueCallback& callback,
                      bool untilDisable = true);

template <std::derived_from<EventParams> T>
void RegisterListener(const Component& component, const ParamsCallback<T>& callback, bool untilDisable = true) {
  GetComponent(component, untilDisable).SetListener<T>(callback);
}

}  // namespace EventDispatcherExtension
}  // namespace rq

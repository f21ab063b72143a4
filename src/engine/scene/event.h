#pragma once

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/log.h"
#include "engine/scene/callback.h"
#include "engine/scene/wired_call.h"

namespace rq {

/// Names one listener of one event.
enum class ListenerId { None };

/// Tells its listeners, on the main thread: first the calls wired in the data, then those added in code. A listener
/// that throws is logged and the rest still run. Listeners may be added and removed meanwhile; new ones wait for the
/// next time. The event itself must outlive the call, as a component's members do.
template <class... Args>
class Event {
 public:
  using Listener = Callback<void(Args...)>;

  ListenerId Add(Listener listener) {
    Prune();
    const auto id = static_cast<ListenerId>(++lastId);
    entries.push_back(std::make_unique<Entry>(id, std::move(listener)));
    return id;
  }

  /// Adds a function, or a method of `owner`, for as long as `owner` lives.
  template <class Owner, class Function>
  ListenerId Add(Owner&& owner, Function function) {
    return Add(Listener(std::forward<Owner>(owner), std::move(function)));
  }

  void Remove(ListenerId id) {
    RemoveIf([&](const Entry& entry) { return entry.id == id; });
  }

  /// Removes every listener that is bound to `owner`.
  void RemoveAll(Ref<Entity> owner) {
    RemoveIf([&](const Entry& entry) { return entry.listener.Owner() == owner; });
  }

  /// Removes every listener added in code.
  void Clear() {
    RemoveIf([](const Entry&) { return true; });
  }

  void Invoke(Args... args) {
    const size_t count = entries.size();
    ++depth;
    for (const WiredCall& call : wired) Log::Guard([&] { call.Run({WiredCall::Argument(args)...}); });
    for (size_t i = 0; i < count; ++i) {
      if (entries[i]->id != ListenerId::None) Log::Guard([&] { entries[i]->listener(args...); });
    }
    --depth;
    Prune();
  }

  /// How many listeners added in code would be called.
  int ListenerCount() const {
    int count = 0;
    for (const auto& entry : entries) count += entry->IsLive();
    return count;
  }

  std::vector<WiredCall> wired;

 private:
  struct Entry {
    bool IsLive() const { return id != ListenerId::None && listener; }

    ListenerId id;
    Listener listener;
  };

  template <class Test>
  void RemoveIf(Test test) {
    for (const auto& entry : entries) {
      if (test(*entry)) entry->id = ListenerId::None;
    }
    Prune();
  }

  void Prune() {
    if (depth == 0) std::erase_if(entries, [](const auto& entry) { return !entry->IsLive(); });
  }

  std::vector<std::unique_ptr<Entry>> entries;
  int lastId = 0;
  int depth = 0;
};

}  // namespace rq

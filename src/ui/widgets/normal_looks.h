#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/scene/ref.h"

namespace rq::Norvo::UI {

/// Swaps one member of a list of views for a while, and remembers what each had when the list was first seen.
template <class Value>
class NormalLooks {
 public:
  /// `fallback` is restored to a view that joined the list later.
  explicit NormalLooks(Value fallback) : fallback(fallback) {}

  /// Gives every view the `replacement`, or without one its own value back.
  template <class View, class Member>
  void Show(const std::vector<Ref<View>>& views, Member member, std::optional<Value> replacement) {
    if (normal.empty()) {
      for (const Ref<View> view : views) normal.emplace(view, (*view).*member);
    }
    for (const Ref<View> view : views) {
      const auto own = normal.find(view);
      (*view).*member = replacement.value_or(own == normal.end() ? fallback : own->second);
    }
  }

 private:
  Value fallback;
  std::unordered_map<Ref<Entity>, Value> normal;
};

}  // namespace rq::Norvo::UI

#pragma once

#include <vector>

#include "base/immortal.h"
#include "engine/scene/component.h"

namespace rq {

/// The base of a component class `T` whose enabled instances a system goes through.
template <class T>
class Listed : public Component {
 public:
  /// In the order in which they were enabled.
  static const std::vector<T*>& Enabled() { return Immortal<List>().members; }

 protected:
  void OnEnable() override { Immortal<List>().members.push_back(static_cast<T*>(this)); }
  void OnDisable() override { std::erase(Immortal<List>().members, static_cast<T*>(this)); }

 private:
  struct List {
    std::vector<T*> members;
  };
};

}  // namespace rq

#pragma once

#include <vector>

#include "base/immortal.h"

namespace rq {

/// The `T`s that are active and enabled, in the order in which they became so. Each enters and leaves by itself.
template <class T>
class EnabledList {
 public:
  static const std::vector<T*>& All() { return Immortal<EnabledList>().members; }
  static void Add(T* member) { Immortal<EnabledList>().members.push_back(member); }
  static void Remove(T* member) { std::erase(Immortal<EnabledList>().members, member); }

 private:
  std::vector<T*> members;
};

}  // namespace rq

#pragma once

#include <utility>
#include <vector>

#include "base/random.h"

namespace rq::ListExtension {

/// Calls `action(index, item)` for each item in order.
template <class List, class Action>
void Foreach(List& list, Action action) {
  int index = 0;
  for (auto& item : list) action(index++, item);
}

/// Shuffles in place by swapping each item with any other; the orders are not all equally likely.
template <class T>
void RandomIndex(std::vector<T>& list) {
  const int count = static_cast<int>(list.size());
  for (int index = 0; index < count; ++index) std::swap(list[index], list[Random::Range(0, count)]);
}

}  // namespace rq::ListExtension

#pragma once

#include <cstdint>
#include <iterator>
#include <string>
#include <type_traits>
#include <utility>

#include "savegame/json/sg_json_node.h"

namespace rq::Norvo::SaveGameSystem {

/// A position among a node's members. Stepping throws `InvalidOperationError` once the node has been changed.
class SGJsonCursor {
 public:
  explicit SGJsonCursor(SGJsonNode node);

  const SGJsonNode::Entry& Current() const;
  void operator++();
  bool operator==(std::default_sentinel_t) const;

 private:
  void CheckUnchanged() const;

  SGJsonNode node;
  int index = 0;
  std::uint64_t version = 0;
};

/// A node's entries, keys or values, for a range-for. Only containers have any.
template <class Item>
class SGJsonRange {
 public:
  struct Iterator : SGJsonCursor {
    const Item& operator*() const {
      if constexpr (std::is_same_v<Item, SGJsonNode::Entry>) {
        return Current();
      } else {
        return std::get<Item>(Current());
      }
    }
  };

  explicit SGJsonRange(SGJsonNode node) : node(std::move(node)) {}

  Iterator begin() const { return {SGJsonCursor(node)}; }
  std::default_sentinel_t end() const { return {}; }

 private:
  SGJsonNode node;
};

}  // namespace rq::Norvo::SaveGameSystem

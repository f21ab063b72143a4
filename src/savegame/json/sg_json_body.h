// What stands behind an `SGJsonNode`. For this folder only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "base/errors.h"
#include "savegame/json/sg_json_node.h"

namespace rq::Norvo::SaveGameSystem {

/// The members of an object or an array, in order.
class JsonMembers {
 public:
  explicit JsonMembers(bool keyed) : keyed(keyed) {}

  const std::vector<SGJsonNode::Entry>& Entries() const { return entries; }
  bool Holds(int index) const { return index >= 0 && index < std::ssize(entries); }
  /// The key's position; -1 when it is missing, as it always is from an array.
  int IndexOf(std::string_view key) const;
  /// Grows with every change.
  std::uint64_t Version() const { return version; }

  /// Replaces the member of that key, or else appends.
  void Put(std::string_view key, const SGJsonNode& item);
  void Replace(int index, const SGJsonNode& item);
  /// Removes and returns the member; absent when there is none.
  SGJsonNode Take(int index);
  void Clear();

  const bool keyed;
  bool isInline = false;

 private:
  void UpdateIndex();

  std::vector<SGJsonNode::Entry> entries;
  std::unordered_map<std::string, int> positions;  ///< Empty while a search is quicker.
  std::uint64_t version = 0;
};

/// Where a missing member would go.
struct JsonPlaceholder {
  SGJsonNode m_Node;                 ///< Its parent, until it has joined that.
  std::optional<std::string> m_Key;  ///< Without one it is appended.
};

struct SGJsonNode::Body {
  std::variant<std::nullptr_t, std::string, double, bool, JsonMembers, JsonPlaceholder> m_Data;
};

template <class Kind>
Kind* SGJsonNode::As() const {
  if (!body) throw NullReferenceError("The JSON node is absent");
  return std::get_if<Kind>(&body->m_Data);
}

}  // namespace rq::Norvo::SaveGameSystem

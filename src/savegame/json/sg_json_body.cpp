/*
 * Keeps members in a vector in order of insertion and, for larger objects, a map from key to
 * position beside it. Each change to the vector also raises the version and leaves the map either
 * empty or complete.
 */
#include "savegame/json/sg_json_body.h"

#include <algorithm>

namespace rq::Norvo::SaveGameSystem {
namespace {

// Up to this many members are searched one by one; the 17th puts all 17 into the map.
constexpr size_t kMostToSearch = 16;

SGJsonNode Storable(const SGJsonNode& item) { return item.IsNullLike() ? SGJsonNull::CreateOrGet() : item; }

}  // namespace

int JsonMembers::IndexOf(std::string_view key) const {
  if (!keyed) return -1;
  if (!positions.empty()) {
    const auto found = positions.find(std::string(key));
    return found == positions.end() ? -1 : found->second;
  }
  const auto found = std::ranges::find(entries, key, &SGJsonNode::Entry::first);
  return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

void JsonMembers::Put(std::string_view key, const SGJsonNode& item) {
  if (const int index = IndexOf(key); index >= 0) return Replace(index, item);
  // An array drops the key it was given, since its members are found by position alone.
  entries.emplace_back(std::string(keyed ? key : ""), Storable(item));
  ++version;
  UpdateIndex();
}

void JsonMembers::Replace(int index, const SGJsonNode& item) {
  entries[index].second = Storable(item);
  ++version;
}

SGJsonNode JsonMembers::Take(int index) {
  if (!Holds(index)) return {};
  SGJsonNode taken = std::move(entries[index].second);
  entries.erase(entries.begin() + index);
  ++version;
  // Erasing shifts every later member, so the map is rebuilt from nothing.
  positions.clear();
  UpdateIndex();
  return taken;
}

void JsonMembers::Clear() {
  entries.clear();
  positions.clear();
  ++version;
}

void JsonMembers::UpdateIndex() {
  if (!keyed || entries.size() <= kMostToSearch) return;
  for (auto index = static_cast<int>(positions.size()); Holds(index); ++index) positions[entries[index].first] = index;
}

}  // namespace rq::Norvo::SaveGameSystem

#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "base/enum_names.h"
#include "base/log.h"
#include "base/ordered_map.h"

/// A table's index: one level of maps for each id, in the order in which the ids first occur, and the rows below them.
namespace rq::Norvo::DataTableSystem::SoTableSystem::RowIndex {

template <class Row, class... Ids>
struct Level {
  using Type = std::shared_ptr<Row>;
};

template <class Row, class Id, class... Deeper>
struct Level<Row, Id, Deeper...> {
  using Type = OrderedMap<Id, typename Level<Row, Deeper...>::Type>;
};

/// An id as log lines show it.
template <class Id>
std::string Text(const Id& id) {
  if constexpr (NamedEnum<Id>) {
    return EnumName(id);
  } else if constexpr (std::is_enum_v<Id>) {
    return std::to_string(static_cast<std::underlying_type_t<Id>>(id));
  } else {
    return fmt::format("{}", id);
  }
}

/// Files a row under its ids. Throws `ArgumentError` if they are taken.
template <class Map, class Row, class Id, class... Deeper>
void Insert(Map& map, const std::shared_ptr<Row>& row, const Id& id, const Deeper&... deeper) {
  if constexpr (sizeof...(Deeper) > 0) {
    Insert(map.GetOrAdd(id), row, deeper...);
  } else {
    if (map.ContainsKey(id)) throw ArgumentError("Two rows have the same id: " + Text(id));
    map.Add(id, row);
  }
}

/// What lies under the ids, or null. With `log`, the first id that is absent is named in an error line.
template <int depth = 1, class Id, class Below, class... Deeper>
auto* Descend(const OrderedMap<Id, Below>& map, bool log, const KeyView<Id>& id, const Deeper&... deeper) {
  const Below* found = map.Find(id);
  if (!found && log) Log::Error("Id{} not exist: {}", depth, Text(id));
  if constexpr (sizeof...(Deeper) > 0) {
    return found ? Descend<depth + 1>(*found, log, deeper...) : nullptr;
  } else {
    return found;
  }
}

/// Appends every row under `level`.
template <class Row, class Below>
void Collect(const Below& level, std::vector<const Row*>& rows) {
  if constexpr (std::is_same_v<Below, std::shared_ptr<Row>>) {
    rows.push_back(level.get());
  } else {
    for (const auto& [id, below] : level) Collect(below, rows);
  }
}

}  // namespace rq::Norvo::DataTableSystem::SoTableSystem::RowIndex

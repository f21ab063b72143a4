#pragma once

#include <optional>
#include <tuple>
#include <type_traits>
#include <vector>

#include "toolkit/tables/row_index.h"
#include "toolkit/tables/so_table.h"

namespace rq::Norvo::DataTableSystem::SoTableSystem {

/// A table whose rows are looked up by one to four ids. A lookup that misses gives null or nothing; its `WithLog` form
/// writes an error line first. Only the list lookups allocate.
template <class TTable, class TRow, class... Ids>
class SoTableById : public SoTable<TTable, TRow> {
  static constexpr size_t kIds = sizeof...(Ids);
  /// Whether that many leading ids leave a group of rows rather than one.
  template <class... Leading>
  static constexpr bool kGroups = sizeof...(Leading) > 0 && sizeof...(Leading) < kIds;

 public:
  /// Nested maps, one level for each id.
  using Dict = typename RowIndex::Level<TRow, Ids...>::Type;
  /// The one id, or a tuple of them all.
  using RowId = std::conditional_t<kIds == 1, std::tuple_element_t<0, std::tuple<Ids...>>, std::tuple<Ids...>>;

  /// The index, built on first use. A repeated id throws `ArgumentError` once, and leaves the rows before it indexed.
  const Dict& DictRowI() const {
    if (!dictRow) BuildIndex();
    return *dictRow;
  }
  static const Dict& DictRow() { return Table().DictRowI(); }

  void UpdateAfterListRowChangeI() override { BuildIndex(); }

  const TRow* GetRowByIdI(const KeyView<Ids>&... ids) const
    requires(kIds < 4)
  {
    return FindRow(false, ids...);
  }
  const TRow* GetRowByIdWithLogI(const KeyView<Ids>&... ids) const
    requires(kIds < 4)
  {
    return FindRow(true, ids...);
  }
  static const TRow* GetRowById(const KeyView<Ids>&... ids) { return Table().GetRowByIdI(ids...); }
  static const TRow* GetRowByIdWithLog(const KeyView<Ids>&... ids) { return Table().GetRowByIdWithLogI(ids...); }

  /// The map under the leading ids.
  template <class... Leading>
    requires kGroups<Leading...>
  auto* GetDictRowByIdI(const Leading&... ids) const {
    return RowIndex::Descend(DictRowI(), false, ids...);
  }
  template <class... Leading>
    requires kGroups<Leading...>
  auto* GetDictRowByIdWithLogI(const Leading&... ids) const {
    return RowIndex::Descend(DictRowI(), true, ids...);
  }
  static auto* GetDictRowById(const auto&... ids) { return Table().GetDictRowByIdI(ids...); }
  static auto* GetDictRowByIdWithLog(const auto&... ids) { return Table().GetDictRowByIdWithLogI(ids...); }

  /// A new list of the rows under the leading ids, grouped by the next id. A table of four ids gives a plain list,
  /// empty on a miss; the others an optional one.
  auto GetListRowByIdI(const auto&... ids) const {
    if constexpr (kIds == 4) {
      return ListOf(GetDictRowByIdI(ids...)).value_or(std::vector<const TRow*>());
    } else {
      return ListOf(GetDictRowByIdI(ids...));
    }
  }
  auto GetListRowByIdWithLogI(const auto& id1) const
    requires(kIds == 2)
  {
    return ListOf(GetDictRowByIdWithLogI(id1));
  }
  static auto GetListRowById(const auto&... ids) { return Table().GetListRowByIdI(ids...); }
  static auto GetListRowByIdWithLog(const auto& id1) { return Table().GetListRowByIdWithLogI(id1); }

 protected:
  virtual RowId GetRowId(const TRow& row) const = 0;

 private:
  static const SoTableById& Table() { return *SoTableById::Main(); }

  void BuildIndex() const {
    dictRow.emplace();
    for (const auto& row : this->RowsI()) {
      if (!row) throw NullReferenceError("A table's row is missing");
      const auto insert = [&](const Ids&... ids) { RowIndex::Insert(*dictRow, row, ids...); };
      std::apply(insert, std::tuple<Ids...>(GetRowId(*row)));
    }
  }

  const TRow* FindRow(bool log, const KeyView<Ids>&... ids) const {
    if (const auto* row = RowIndex::Descend(DictRowI(), log && kIds > 1, ids...)) return row->get();
    if constexpr (kIds == 1) {
      if (log) Log::Error("Cannot find row with id: {}", RowIndex::Text(ids...));
    }
    return nullptr;
  }

  static std::optional<std::vector<const TRow*>> ListOf(const auto* group) {
    if (!group) return std::nullopt;
    std::vector<const TRow*> rows;
    RowIndex::Collect(*group, rows);
    return rows;
  }

  mutable std::optional<Dict> dictRow;
};

template <class TTable, class TRow, class TId>
using SoTableOneId = SoTableById<TTable, TRow, TId>;

template <class TTable, class TRow, class TId1, class TId2>
using SoTableTwoId = SoTableById<TTable, TRow, TId1, TId2>;

template <class TTable, class TRow, class TId1, class TId2, class TId3>
using SoTableThreeId = SoTableById<TTable, TRow, TId1, TId2, TId3>;

template <class TTable, class TRow, class TId1, class TId2, class TId3, class TId4>
using SoTableFourId = SoTableById<TTable, TRow, TId1, TId2, TId3, TId4>;

}  // namespace rq::Norvo::DataTableSystem::SoTableSystem

#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "base/log.h"
#include "engine/assets/resources.h"

namespace rq::Norvo::DataTableSystem::SoTableSystem {

template <class... TableAndRow>
class SoTable;

/// Any data table.
template <>
class SoTable<> : public Asset {};

/// A data asset with a list of rows, `listRow`. `TTable` is the table's own class, and `TRow` a struct with `Describe`.
///
/// Operations that end in `I` work on the table they are called on. Their static twins work on the type's main table,
/// and throw `NullReferenceError` when there is none. Main thread only.
template <class TTable, class TRow>
class SoTable<TTable, TRow> : public SoTable<> {
 public:
  /// An index shares the rows, so a row that leaves the list stays valid until the index is rebuilt.
  using RowList = std::vector<std::shared_ptr<TRow>>;

  /// The table at `MainPath`, loaded on first use and again if it is destroyed. Empty, after an error line, if missing.
  static Ref<TTable> Main() {
    if (mainTable) return mainTable;
    const TTable blank;
    mainTable = static_cast<const SoTable&>(blank).LoadMain();
    if (!mainTable) Log::Error("Load main table failed!");
    return mainTable;
  }

  static void PreloadMain() { Main(); }
  static void SetMain(Ref<TTable> newMain) { mainTable = newMain; }

  /// The live list. Lookups see a change to it only after `UpdateAfterListRowChange`.
  static RowList& Rows() { return MainBase().listRow; }

  static void SetListRow(RowList newListRow) { MainBase().SetListRowI(std::move(newListRow)); }
  void SetListRowI(RowList newListRow) { listRow = std::move(newListRow); }

  static void UpdateAfterListRowChange() { MainBase().UpdateAfterListRowChangeI(); }
  /// Rebuilds the index, in a table that has one.
  virtual void UpdateAfterListRowChangeI() {}

  void Describe(Fields& fields) override { fields("listRow", listRow); }

  void AfterRead() override {
    for (const auto& row : listRow) {
      if (!row) throw ArgumentError("a row is empty");
    }
  }

 protected:
  RowList& RowsI() { return listRow; }
  const RowList& RowsI() const { return listRow; }

  /// The resource name of the main table, such as "Database/Game Item".
  virtual std::string_view MainPath() const = 0;
  virtual Ref<TTable> LoadMain() const { return Resources::Load<TTable>(MainPath()); }

 private:
  static SoTable& MainBase() { return *Main(); }

  static inline Ref<TTable> mainTable;

  RowList listRow;
};

}  // namespace rq::Norvo::DataTableSystem::SoTableSystem

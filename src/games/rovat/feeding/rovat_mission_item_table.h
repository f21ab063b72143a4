#pragma once

#include <string>

#include "toolkit/tables/so_table_by_id.h"

namespace rq::RovatFeeding {

/// One offer of the shop.
struct RovatMissionItemRow {
  void Describe(Fields& fields) {
    fields("id", id);
    fields("price", price);
    fields("title", title);
    fields("purpose", purpose);
  }

  std::string id;
  int price = 0;  ///< In coins.
  std::string title;
  std::string purpose;
};

/// What the shop sells, in its order.
class RovatMissionItemTable final
    : public Norvo::DataTableSystem::SoTableSystem::SoTableOneId<RovatMissionItemTable, RovatMissionItemRow,
                                                                 std::string> {
 public:
  static constexpr int kNotForSale = 9999999;

  /// `kNotForSale`, after an error line, for an id that has no row.
  static int GetPrice(const std::string& id) {
    const RovatMissionItemRow* row = GetRowByIdWithLog(id);
    return row ? row->price : kNotForSale;
  }

 private:
  std::string_view MainPath() const override { return "Database/Rovat Mission Item"; }
  std::string GetRowId(const RovatMissionItemRow& row) const override { return row.id; }
};

}  // namespace rq::RovatFeeding

#pragma once

#include "games/quendle/common/quendle_enums.h"
#include "toolkit/tables/so_table_by_id.h"

namespace rq::Quendle {

struct QuendleItemRow {
  void Describe(Fields& fields) {
    fields("itemId", itemId);
    fields("itemPrice", itemPrice);
  }

  QuendleItemEnum itemId = QuendleItemEnum::IqHint;
  int itemPrice = 0;  ///< In coins.
};

/// What each item costs once the player's own is used up.
class QuendleItemTable final
    : public Norvo::DataTableSystem::SoTableSystem::SoTableOneId<QuendleItemTable, QuendleItemRow, QuendleItemEnum> {
 private:
  std::string_view MainPath() const override { return "Database"; }
  QuendleItemEnum GetRowId(const QuendleItemRow& row) const override { return row.itemId; }
};

}  // namespace rq::Quendle

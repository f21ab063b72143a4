#pragma once

#include "engine/assets/fields.h"
#include "toolkit/tables/so_table_by_id.h"

namespace rq::RovatCrazy {

/// How hard one level is.
struct RovatCrazyLevelRow {
  void Describe(Fields& fields) {
    fields("level", level);
    fields("bossHp", bossHp);
    fields("bulletAmount", bulletAmount);
  }

  /// The seconds of play, the same in every level.
  static constexpr float Time() { return 30; }

  int level = 0;
  float bossHp = 0;
  int bulletAmount = 0;
};

/// The levels by number.
class RovatCrazyLevelTable final
    : public Norvo::DataTableSystem::SoTableSystem::SoTableOneId<RovatCrazyLevelTable, RovatCrazyLevelRow, int> {
  std::string_view MainPath() const override { return "Database/Rovat Crazy Level"; }
  int GetRowId(const RovatCrazyLevelRow& row) const override { return row.level; }
};

}  // namespace rq::RovatCrazy

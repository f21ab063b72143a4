#pragma once

#include "toolkit/tables/so_table_by_id.h"

namespace rq::QuendleTrap::GameDataTable {

/// One wave: when it runs, and how many traps of each kind it brings.
struct QuendleTrapRow {
  void Describe(Fields& fields) {
    fields("trapId", trapId);
    fields("timeFrom", timeFrom);
    fields("timeTo", timeTo);
    fields("trapKnife", trapKnife);
    fields("trapMeteorite", trapMeteorite);
    fields("trapSaw", trapSaw);
    fields("trapFire", trapFire);
    fields("trapLaser", trapLaser);
  }

  int trapId = 0;  ///< Counts from 0.
  /// Whole seconds into the round. The next wave begins at `timeTo`.
  float timeFrom = 0;
  float timeTo = 0;
  int trapKnife = 0;
  int trapMeteorite = 0;
  int trapSaw = 0;
  int trapFire = 0;
  int trapLaser = 0;
};

/// The waves of every difficulty; an easier round just ends sooner.
class QuendleTrapTable final
    : public Norvo::DataTableSystem::SoTableSystem::SoTableOneId<QuendleTrapTable, QuendleTrapRow, int> {
  std::string_view MainPath() const override { return "Database"; }
  int GetRowId(const QuendleTrapRow& row) const override { return row.trapId; }
};

}  // namespace rq::QuendleTrap::GameDataTable

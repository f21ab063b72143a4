#pragma once

#include "toolkit/tables/so_table_by_id.h"

namespace rq::QuendleInvaders::GameDataTable {

/// One wave. Each count is drawn from its minimum up to but not including its maximum; equal bounds give that number.
struct QuendleInvaderWaveRow {
  void Describe(Fields& fields) {
    fields("waveId", waveId);
    fields("enemy1Min", enemy1Min);
    fields("enemy1Max", enemy1Max);
    fields("enemy2Min", enemy2Min);
    fields("enemy2Max", enemy2Max);
    fields("enemy3Min", enemy3Min);
    fields("enemy3Max", enemy3Max);
    fields("boss", boss);
    fields("playerKnife", playerKnife);
    fields("timeMin", timeMin);
    fields("timeMax", timeMax);
  }

  int waveId = 0;  ///< Counts from 0.
  int enemy1Min = 0;
  int enemy1Max = 0;
  int enemy2Min = 0;
  int enemy2Max = 0;
  int enemy3Min = 0;
  int enemy3Max = 0;
  int boss = 0;  ///< Above 0, one boss ends the wave.
  int playerKnife = 0;
  /// The bounds of the pause after each spawn, in seconds, before the round stretches it.
  float timeMin = 0;
  float timeMax = 0;
};

/// The waves of every difficulty; an easier round just ends sooner.
class QuendleInvaderWaveTable final
    : public Norvo::DataTableSystem::SoTableSystem::SoTableOneId<QuendleInvaderWaveTable, QuendleInvaderWaveRow, int> {
  std::string_view MainPath() const override { return "Database"; }
  int GetRowId(const QuendleInvaderWaveRow& row) const override { return row.waveId; }
};

}  // namespace rq::QuendleInvaders::GameDataTable

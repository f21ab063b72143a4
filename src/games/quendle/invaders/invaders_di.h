#pragma once

#include "games/quendle/common/mode_save.h"

namespace rq::QuendleInvaders {

namespace GameDataTable {
struct QuendleInvaderWaveRow;
}

/// The wave shooter's progress, saved under "quendleInvadersMode".
class QuendleInvadersDI : public Quendle::ModeDI<Quendle::QuendleGameType::QuendleInvaders> {
 public:
  /// The running wave, from 0.
  static int GetCurrentwave() { return Save().Progress(); }
  /// Goes on to the next wave, which is faster if it is a third one, or with `reset` back to the first. Then dispatches
  /// `OnWaveChange`.
  static void UpwaveData(bool reset);
  /// Throws `KeyNotFoundError` when the table has no row for the running wave.
  static const GameDataTable::QuendleInvaderWaveRow& CurrentRowData();

  /// The factor on the invaders' speed that grows with the waves.
  static float CurrentSpeed();
  /// Raises it by one step, or with `reset` puts it back to 1.
  static void CurrentSpeedUp(bool reset);
  /// Sets it to what it has grown to by that wave.
  static void BaseSpeedContinuGame(int currentWave);

  /// The factor on the invaders' speed that the slow item halves.
  static float BaseSpeed();
  static void BaseSpeedAfterUseItemSlow(bool used);
};

}  // namespace rq::QuendleInvaders

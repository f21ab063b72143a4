#pragma once

#include "games/quendle/common/mode_save.h"

namespace rq::QuendleTrap {

/// The trap game's progress, saved under "quendleTrapMode". Main thread only.
class QuendleTrapDI final : public Quendle::ModeDI<Quendle::QuendleGameType::QuendleTrap> {
 public:
  /// The running wave, from 0.
  static int GetCurrentWave() { return Save().Progress(); }
  /// Goes on to the next wave, or with `reset` back to the first.
  static void UpWaveData(bool reset = false) { Save().SetProgress(reset ? 0 : GetCurrentWave() + 1); }

  /// The factor on the speed of every moving trap.
  static float TrapSpeed();
  /// Raises it by one step, or with `reset` puts it back to 1.
  static void TrapSpeedUp(bool reset = false);
  /// Sets it to what it is with that many seconds left.
  static void SetTrapSpeed(int time);

  /// Clears the continue flag and keeps the wave, for a round that has resumed.
  static void SpendContinueGame();
};

}  // namespace rq::QuendleTrap

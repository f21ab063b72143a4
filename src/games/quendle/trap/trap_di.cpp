/*
 * Keeps the trap speed in the save node, where a missing value reads as 1, and carries the wave
 * over a resumed round.
 */
#include "games/quendle/trap/trap_di.h"

namespace rq::QuendleTrap {
namespace {

constexpr float kSpeedStep = 0.33F;

// The limits belong to the faster side: 22 seconds gives 1, but 21 gives 1.33.
float SpeedAt(int secondsLeft) {
  if (secondsLeft > 21) return 1;
  if (secondsLeft > 13) return 1.33F;
  if (secondsLeft > 5) return 1.66F;
  return 1.99F;
}

}  // namespace

float QuendleTrapDI::TrapSpeed() { return Save().Node()[speedUp_key].GetFloat(1); }

void QuendleTrapDI::TrapSpeedUp(bool reset) {
  Save().Node()[speedUp_key].SetFloat(reset ? 1 : TrapSpeed() + kSpeedStep);
}

void QuendleTrapDI::SetTrapSpeed(int time) { Save().Node()[speedUp_key].SetFloat(SpeedAt(time)); }

void QuendleTrapDI::SpendContinueGame() {
  // Read before the flag is cleared and written back after, so the wave holds whatever
  // SetContinueGame does to the progress.
  const int wave = GetCurrentWave();
  SetContinueGame(false);
  Save().SetProgress(wave);
}

}  // namespace rq::QuendleTrap

#pragma once

/// The trap game's progress, saved under "quendleTrapMode". Main thread only.
namespace rq::QuendleTrap::QuendleTrapDI {

/// The wins so far.
int GetCurrentDifficult();
/// Adds one, or with `reset` goes back to 0.
void UpDifficultData(bool reset);

/// The running wave, from 0.
int GetCurrentWave();
/// Goes on to the next wave, or with `reset` back to the first.
void UpWaveData(bool reset);

/// The factor on the speed of every moving trap.
float TrapSpeed();
/// Raises it by one step, or with `reset` puts it back to 1.
void TrapSpeedUp(bool reset);
/// Sets it to what it is with that many seconds left.
void SetTrapSpeed(int time);

/// Whether the next load of the scene resumes the round at the saved wave.
bool CheckContinueGame();
/// Clearing it also goes back to the first wave.
void SetContinueGame(bool value);
/// Clears it and keeps the wave, for a round that has resumed.
void SpendContinueGame();

}  // namespace rq::QuendleTrap::QuendleTrapDI

#pragma once

namespace rq::QuendleInvaders::GameDataTable {
struct QuendleInvaderWaveRow;
}

/// The wave shooter's progress, saved under "quendleInvadersMode". Main thread only.
namespace rq::QuendleInvaders::QuendleInvadersDI {

/// The wins so far.
int GetCurrentDifficult();
/// Adds one, or with `reset` goes back to 0.
void UpDifficultData(bool reset);

/// The running wave, from 0.
int GetCurrentwave();
/// Goes on to the next wave, which is faster if it is a third one, or with `reset` back to the first. Then dispatches
/// `OnWaveChange`.
void UpwaveData(bool reset);
/// Throws when the table has no row for the running wave.
const GameDataTable::QuendleInvaderWaveRow& CurrentRowData();

/// The factor on the invaders' speed that grows with the waves.
float CurrentSpeed();
/// Raises it by one step, or with `reset` puts it back to 1.
void CurrentSpeedUp(bool reset);
/// Sets it to what it has grown to by that wave.
void BaseSpeedContinuGame(int currentWave);

/// The factor on the invaders' speed that the slow item halves.
float BaseSpeed();
void BaseSpeedAfterUseItemSlow(bool used);

/// Whether the next load of the scene resumes the round at the saved wave.
bool CheckContinueGame();
void SetContinueGame(bool value);

}  // namespace rq::QuendleInvaders::QuendleInvadersDI

#include "games/quendle/trap/trap_di.h"

#include <string_view>

#include "savegame/save_game.h"

namespace rq::QuendleTrap::QuendleTrapDI {
namespace {

constexpr std::string_view quendleTrapMode_key = "quendleTrapMode";
constexpr std::string_view difficultData_key = "difficultData";
constexpr std::string_view waveData_key = "waveData_key";
constexpr std::string_view speedUp_key = "speedUp";
constexpr std::string_view continueGame_key = "continueGame";

constexpr float kSpeedStep = 0.33F;

SGNode& Node(std::string_view key) { return SaveGame::Default()[quendleTrapMode_key][key]; }

float SpeedAt(int secondsLeft) {
  if (secondsLeft > 21) return 1;
  if (secondsLeft > 13) return 1.33F;
  if (secondsLeft > 5) return 1.66F;
  return 1.99F;
}

}  // namespace

int GetCurrentDifficult() { return Node(difficultData_key).GetInt(0); }

void UpDifficultData(bool reset) { Node(difficultData_key).SetInt(reset ? 0 : GetCurrentDifficult() + 1); }

int GetCurrentWave() { return Node(waveData_key).GetInt(0); }

void UpWaveData(bool reset) { Node(waveData_key).SetInt(reset ? 0 : GetCurrentWave() + 1); }

float TrapSpeed() { return Node(speedUp_key).GetFloat(1); }

void TrapSpeedUp(bool reset) { Node(speedUp_key).SetFloat(reset ? 1 : TrapSpeed() + kSpeedStep); }

void SetTrapSpeed(int time) { Node(speedUp_key).SetFloat(SpeedAt(time)); }

bool CheckContinueGame() { return Node(continueGame_key).GetBool(false); }

void SetContinueGame(bool value) {
  Node(continueGame_key).SetBool(value);
  if (!value) UpWaveData(true);
}

void SpendContinueGame() { Node(continueGame_key).SetBool(false); }

}  // namespace rq::QuendleTrap::QuendleTrapDI

/*
 * Maps each game mode to its save keys and reads or writes the values through them. A ModeSave
 * holds keys and no values, so each access goes to the default save game.
 */
#include "games/quendle/common/mode_save.h"

#include <array>

namespace rq::Quendle {
namespace {

constexpr std::string_view quendleIQMode_key = "quendleIQMode";
constexpr std::string_view quendleTrapMode_key = "quendleTrapMode";
constexpr std::string_view quendleInvadersMode_key = "quendleInvadersMode";
constexpr std::string_view difficultData_key = "difficultData";
constexpr std::string_view iqPoint_key = "iqPoint";
// The stored text itself ends in _key; altering it would lose sight of waves already saved.
constexpr std::string_view waveData_key = "waveData_key";
constexpr std::string_view continueGame_key = "continueGame";

/// In the order of `QuendleGameType`. The quiz saves its difficulty under a key of its own.
constexpr std::array<ModeSave, 3> kModes{{
    {quendleIQMode_key, "difficultData_key", iqPoint_key, true},
    {quendleTrapMode_key, difficultData_key, waveData_key, true},
    {quendleInvadersMode_key, difficultData_key, waveData_key, false},
}};

}  // namespace

// The enum value is the row, so QuendleTrap, 1, gives the second one; a value outside the table
// throws.
const ModeSave& ModeSave::Of(QuendleGameType mode) { return kModes.at(static_cast<size_t>(mode)); }

SGNode& ModeSave::Node() const { return SaveGame::Default()[nodeKey]; }

int ModeSave::Difficulty() const { return Node()[difficultyKey].GetInt(0); }

void ModeSave::SetDifficulty(int difficulty) const { Node()[difficultyKey].SetInt(difficulty); }

int ModeSave::Progress() const { return Node()[progressKey].GetInt(0); }

void ModeSave::SetProgress(int progress) const { Node()[progressKey].SetInt(progress); }

bool ModeSave::ContinueGame() const { return Node()[continueGame_key].GetBool(false); }

void ModeSave::SetContinueGame(bool value) const {
  Node()[continueGame_key].SetBool(value);
  // Clearing the flag puts the quiz's points or the trap's wave back to 0, while the invaders keep
  // their wave.
  if (!value && clearsProgress) SetProgress(0);
}

}  // namespace rq::Quendle

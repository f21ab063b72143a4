#include "games/quendle/common/mode_save.h"

#include <array>

namespace rq::Quendle {
namespace {

constexpr std::string_view kContinueGameKey = "continueGame";

/// In the order of `QuendleGameType`.
constexpr std::array<ModeSave, 3> kModes{{
    {"quendleIQMode", "difficultData_key", "iqPoint", true},
    {"quendleTrapMode", "difficultData", "waveData_key", true},
    {"quendleInvadersMode", "difficultData", "waveData_key", false},
}};

}  // namespace

const ModeSave& ModeSave::Of(QuendleGameType mode) { return kModes.at(static_cast<size_t>(mode)); }

SGNode& ModeSave::Node() const { return SaveGame::Default()[nodeKey]; }

int ModeSave::Difficulty() const { return Node()[difficultyKey].GetInt(0); }

void ModeSave::SetDifficulty(int difficulty) const { Node()[difficultyKey].SetInt(difficulty); }

int ModeSave::Progress() const { return Node()[progressKey].GetInt(0); }

void ModeSave::SetProgress(int progress) const { Node()[progressKey].SetInt(progress); }

bool ModeSave::ContinueGame() const { return Node()[kContinueGameKey].GetBool(false); }

void ModeSave::SetContinueGame(bool value) const {
  Node()[kContinueGameKey].SetBool(value);
  if (!value && clearsProgress) SetProgress(0);
}

}  // namespace rq::Quendle

#pragma once

#include <string_view>

#include "games/quendle/common/quendle_enums.h"
#include "savegame/save_game.h"

namespace rq::Quendle {

/// What each of the three modes keeps in its save node.
struct ModeSave {
  static const ModeSave& Of(QuendleGameType mode);

  SGNode& Node() const;

  /// The number of games won.
  int Difficulty() const;
  void SetDifficulty(int difficulty) const;

  /// Where a revived round goes on: the quiz's points, or the running wave.
  int Progress() const;
  void SetProgress(int progress) const;

  /// Whether the next start of the scene resumes a revived round.
  bool ContinueGame() const;
  void SetContinueGame(bool value) const;

  std::string_view nodeKey;
  std::string_view difficultyKey;
  std::string_view progressKey;
  bool clearsProgress;  ///< Whether clearing the continue flag also takes the progress back to 0.
};

/// The base of a mode's static save accessor.
template <QuendleGameType mode>
class ModeDI {
 public:
  static int GetCurrentDifficult() { return Save().Difficulty(); }
  /// Counts one more win, or with `reset` none at all.
  static void UpDifficultData(bool reset = false) { Save().SetDifficulty(reset ? 0 : GetCurrentDifficult() + 1); }

  static bool CheckContinueGame() { return Save().ContinueGame(); }
  /// With false, the quiz also forgets its points and the trap mode its wave.
  static void SetContinueGame(bool value) { Save().SetContinueGame(value); }

 protected:
  /// The factor on the speed of traps or invaders.
  static constexpr std::string_view speedUp_key = "speedUp";

  static const ModeSave& Save() { return ModeSave::Of(mode); }
};

}  // namespace rq::Quendle

#pragma once

#include "economy/player/mini_game_id.h"

namespace rq::Norvo::SaveGameSystem {
class SGNode;
}

namespace rq::Rovat {

/// What tells one of Rovat's three modes from the others, and the player's progress in it. Main thread only.
struct ModeProfile {
  using Report = void (*)(int level);

  static constexpr int MAX_LEVEL = 3;
  static constexpr char listLevelData_key[] = "listLevelData";
  static constexpr char isCompleted_key[] = "isCompleted";

  /// The mode's top-level node in the default database.
  Norvo::SaveGameSystem::SGNode& ModeNode() const;
  /// Has one child for each level, keyed by its number.
  Norvo::SaveGameSystem::SGNode& ListLevelDataNode() const;

  bool IsLevelCompleted(int level) const;
  void SetLevelCompleted(int level) const;
  /// 0 before the first win. The levels below it need not be complete.
  int MaxLevelCompleted() const;
  /// Not capped at `MAX_LEVEL`.
  int MaxLevelCanPlay() const { return MaxLevelCompleted() + 1; }
  /// Stops at `MAX_LEVEL`.
  void IncreaseLevelSelected();

  const char* saveKey;
  const char* sceneName;
  const char* levelWindowName;
  const char* modeName;  ///< The "where" of its advertisement requests.
  MiniGameId miniGameId;
  Report reportStart;
  Report reportWin;
  Report reportLose;

  int levelSelected = 1;  ///< What the next load of the scene plays. It is never saved.
};

extern ModeProfile crazyProfile;
extern ModeProfile feedingProfile;
extern ModeProfile jigsawProfile;

}  // namespace rq::Rovat

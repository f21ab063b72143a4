/*
 * Defines the three modes' profiles and keeps their progress in the save game. Each completed
 * level is a flag stored under the mode's key, the level list and the level number, and the other
 * queries are worked out from those flags.
 */
#include "games/rovat/common/mode_profile.h"

#include <algorithm>

#include "base/invariant.h"
#include "games/rovat/common/mode_di.h"
#include "games/scene_define.h"
#include "savegame/save_game.h"
#include "services/analytics/analytics_log_event_library.h"

namespace rq::Rovat {

// With constinit the profile is set up before any dynamic initialisation, so static objects
// elsewhere can already use it.
constinit ModeProfile crazyProfile{
    .saveKey = RovatCrazy::RovatCrazyModeDI::rovatCrazyMode_key,
    .sceneName = SceneDefine::ROVAT_CRAZY,
    .levelWindowName = "Popup Pre Rovat Crazy Mode",
    .modeName = "rovat_crazy_mode",
    .miniGameId = MiniGameId::rovat_crazy,
    .reportStart = AnalyticsLogEventLibrary::PlayRovat_Crazy,
    .reportWin = AnalyticsLogEventLibrary::WinRovat_Crazy,
    .reportLose = AnalyticsLogEventLibrary::LoseRovat_Crazy,
};

constinit ModeProfile feedingProfile{
    .saveKey = RovatFeeding::RovatFeedingModeDI::rovatFeedingMode_key,
    .sceneName = SceneDefine::ROVAT_FEEDING,
    .levelWindowName = "Popup Pre Rovat Feeding Mode",
    .modeName = "rovat_feeding_mode",
    .miniGameId = MiniGameId::rovat_feeding,
    .reportStart = AnalyticsLogEventLibrary::PlayRovat_Feeding,
    .reportWin = AnalyticsLogEventLibrary::WinRovat_Feeding,
    .reportLose = AnalyticsLogEventLibrary::LoseRovat_Feeding,
};

constinit ModeProfile jigsawProfile{
    .saveKey = RovatJigsaw::RovatJigsawModeDI::rovatJigsawMode_key,
    .sceneName = SceneDefine::ROVAT_JIGSAW,
    .levelWindowName = "Popup Pre Rovat Jigsaw Mode",
    .modeName = "rovat_jigsaw_mode",
    .miniGameId = MiniGameId::rovat_jigsaw,
    .reportStart = AnalyticsLogEventLibrary::PlayRovat_Jigsaw,
    .reportWin = AnalyticsLogEventLibrary::WinRovat_Jigsaw,
    .reportLose = AnalyticsLogEventLibrary::LoseRovat_Jigsaw,
};

SGNode& ModeProfile::ModeNode() const { return SaveGame::Default()[saveKey]; }

SGNode& ModeProfile::ListLevelDataNode() const { return ModeNode()[listLevelData_key]; }

bool ModeProfile::IsLevelCompleted(int level) const { return ListLevelDataNode()[level][isCompleted_key].GetBool(); }

void ModeProfile::SetLevelCompleted(int level) const { ListLevelDataNode()[level][isCompleted_key].SetBool(true); }

// Gives the highest completed level, whether or not those below it are done: with 1 and 5
// completed the answer is 5. With none completed it is 0, and a key that is not a number counts as
// level 0, so it cannot raise the result.
int ModeProfile::MaxLevelCompleted() const {
  int highest = 0;
  for (SGNode& levelNode : ListLevelDataNode()) {
    const auto level = static_cast<int>(Invariant::ParseLong(levelNode.Key()).value_or(0));
    if (levelNode[isCompleted_key].GetBool()) highest = std::max(highest, level);
  }
  return highest;
}

// Stops at MAX_LEVEL, so Next after the last level plays that level again. Only the field changes;
// nothing is written to the save here.
void ModeProfile::IncreaseLevelSelected() { levelSelected = std::min(levelSelected + 1, MAX_LEVEL); }

}  // namespace rq::Rovat

#pragma once

#include "economy/player/mini_game_id.h"

/// Wins and losses in each mini-game, saved under "tracking". Main thread only.
namespace rq::DataSystem::TrackingDI {

void IncreaseMiniGameNumberWin(MiniGameId game);
void IncreaseMiniGameNumberLose(MiniGameId game);

int GetMiniGameNumberWin(MiniGameId game);
int GetMiniGameNumberLose(MiniGameId game);

/// Each sums all six games.
int GetTotalMiniGameNumberWin();
int GetTotalMiniGameNumberLose();

}  // namespace rq::DataSystem::TrackingDI

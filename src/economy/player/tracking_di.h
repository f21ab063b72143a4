#pragma once

#include <string_view>

#include "economy/player/mini_game_id.h"

/// Wins and losses in each mini-game, saved under "tracking". Main thread only.
namespace rq::DataSystem::TrackingDI {

/// Keys in the save tree.
inline constexpr std::string_view tracking_key = "tracking";
inline constexpr std::string_view miniGameNumberWin_key = "mini_game_number_win";
inline constexpr std::string_view miniGameNumberLose_key = "mini_game_number_lose";

void IncreaseMiniGameNumberWin(MiniGameId game);
void IncreaseMiniGameNumberLose(MiniGameId game);

int GetMiniGameNumberWin(MiniGameId game);
int GetMiniGameNumberLose(MiniGameId game);

/// Each sums all six games.
int GetTotalMiniGameNumberWin();
int GetTotalMiniGameNumberLose();

}  // namespace rq::DataSystem::TrackingDI

#pragma once

#include <string_view>

#include "base/date_time.h"

/// How often and when the game has been started, saved under "openGame". Times are local. Main thread only.
namespace rq::DataSystem::OpenGame::OpenGameDI {

/// Keys in the save tree.
inline constexpr std::string_view openGame_key = "openGame";
inline constexpr std::string_view numberOfTimeOpenGame_key = "numberOfTimeOpenGame";
inline constexpr std::string_view numberOfDayOpenGame_key = "numberOfDayOpenGame";
inline constexpr std::string_view lastTimeOpenGame_key = "lastTimeOpenGame";
inline constexpr std::string_view firstTimeOpenGame_key = "firstTimeOpenGame";

/// Counts this start, and today if it is later than the day of the last start.
void IncreaseNumberOfTimeOpenGame();

int NumberOfTimeOpenGame();
void SetNumberOfTimeOpenGame(int count);
int NumberOfDayOpenGame();
void SetNumberOfDayOpenGame(int count);

/// Each is the earliest date-time until a start has been counted.
DateTime LastTimeOpenGame();
DateTime FirstTimeOpenGame();
void SetLastTimeOpenGame(DateTime time);
void SetFirstTimeOpenGame(DateTime time);
bool IsFirstTimeOpenGameUndefined();

/// Whether at most 24 hours have passed since the first start.
bool IsIn24hFromFirstTimeOpenGame();
/// Calendar days since the first start: 0 on that day, 1 from the next midnight.
int GetRetention();

}  // namespace rq::DataSystem::OpenGame::OpenGameDI

/*
 * Records in the save how often and on how many days the game was started, with the first and last
 * start. Each call of `IncreaseNumberOfTimeOpenGame` counts as one start.
 */
#include "economy/player/open_game_di.h"

#include "savegame/save_game.h"

namespace rq::DataSystem::OpenGame::OpenGameDI {
namespace {

using namespace std::chrono;

SGNode& Root() { return SaveGame::Default()[openGame_key]; }
SGNode& Starts() { return Root()[numberOfTimeOpenGame_key]; }
SGNode& Days() { return Root()[numberOfDayOpenGame_key]; }
SGNode& LastStart() { return Root()[lastTimeOpenGame_key]; }
SGNode& FirstStart() { return Root()[firstTimeOpenGame_key]; }

}  // namespace

void IncreaseNumberOfTimeOpenGame() {
  SetNumberOfTimeOpenGame(NumberOfTimeOpenGame() + 1);
  const DateTime now = DateTime::Now();
  // Must run before the last start is overwritten below. Starts at 23:50 and 00:10 count as two
  // days, two starts on one date as one.
  if (now.Date() > LastTimeOpenGame().Date()) SetNumberOfDayOpenGame(NumberOfDayOpenGame() + 1);
  SetLastTimeOpenGame(now);
  // Written only while undefined, so later starts keep the original time.
  if (IsFirstTimeOpenGameUndefined()) SetFirstTimeOpenGame(now);
}

int NumberOfTimeOpenGame() { return Starts().GetInt(); }
void SetNumberOfTimeOpenGame(int count) { Starts().SetInt(count); }

int NumberOfDayOpenGame() { return Days().GetInt(); }
void SetNumberOfDayOpenGame(int count) { Days().SetInt(count); }

DateTime LastTimeOpenGame() { return LastStart().GetDateTime(); }
void SetLastTimeOpenGame(DateTime time) { LastStart().SetDateTime(time); }

DateTime FirstTimeOpenGame() { return FirstStart().GetDateTime(); }
void SetFirstTimeOpenGame(DateTime time) { FirstStart().SetDateTime(time); }
bool IsFirstTimeOpenGameUndefined() { return FirstStart().IsUndefined(); }

// Measures elapsed time, not calendar dates, and exactly 24 hours still counts.
bool IsIn24hFromFirstTimeOpenGame() { return DateTime::Now() - FirstTimeOpenGame() <= 24h; }

// Counts calendar dates, whatever the hour: a first start late on the 1st gives 2 on the 3rd. The
// added second is lost when the cast truncates to whole days.
int GetRetention() {
  return static_cast<int>(duration_cast<days>(DateTime::Today() + 1s - FirstTimeOpenGame().Date()).count());
}

}  // namespace rq::DataSystem::OpenGame::OpenGameDI

/*
 * Keeps two sets of counters in the save tree, one for wins and one for losses, indexed by
 * mini-game. Totals are added up on demand and not stored, so they cannot drift from the counters.
 */
#include "economy/player/tracking_di.h"

#include "savegame/save_game.h"

namespace rq::DataSystem::TrackingDI {
namespace {

SGNode& Wins() { return SaveGame::Default()[tracking_key][miniGameNumberWin_key]; }
SGNode& Losses() { return SaveGame::Default()[tracking_key][miniGameNumberLose_key]; }

void Increase(SGNode& counter) { counter.SetInt(counter.GetInt() + 1); }

// Runs over the enum's values, so a game added there is counted too.
int Total(SGNode& counters) {
  int total = 0;
  for (const MiniGameId game : EnumValues<MiniGameId>()) total += counters[game].GetInt();
  return total;
}

}  // namespace

void IncreaseMiniGameNumberWin(MiniGameId game) { Increase(Wins()[game]); }
void IncreaseMiniGameNumberLose(MiniGameId game) { Increase(Losses()[game]); }

int GetMiniGameNumberWin(MiniGameId game) { return Wins()[game].GetInt(); }
int GetMiniGameNumberLose(MiniGameId game) { return Losses()[game].GetInt(); }

int GetTotalMiniGameNumberWin() { return Total(Wins()); }
int GetTotalMiniGameNumberLose() { return Total(Losses()); }

}  // namespace rq::DataSystem::TrackingDI

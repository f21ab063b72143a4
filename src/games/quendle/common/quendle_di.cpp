/*
 * Keeps item counts in the save, one node per item name, where an absent entry counts as 1.
 */
#include "games/quendle/common/quendle_di.h"

#include <algorithm>

#include "savegame/save_game.h"

namespace rq::Quendle::QuendleDI {
namespace {

constexpr std::string_view quendleData_key = "quendleData";

SGNode& NodeOf(QuendleItemEnum type) { return SaveGame::Default()[quendleData_key][EnumName(type)]; }

}  // namespace

int GetItemAmount(QuendleItemEnum type) { return NodeOf(type).GetInt(1); }

// Stops at zero: 3 becomes 2, and 0 is raised to 1 and comes out as 0 again.
void MinusitemAmount(QuendleItemEnum type) { NodeOf(type).SetInt(std::max(GetItemAmount(type), 1) - 1); }

}  // namespace rq::Quendle::QuendleDI

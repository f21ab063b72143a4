#pragma once

#include "games/quendle/common/quendle_enums.h"

/// The player's stock of Quendle's items, saved under "quendleData".
namespace rq::Quendle::QuendleDI {

/// A new player has one of each, and nothing adds to that.
int GetItemAmount(QuendleItemEnum type);
/// Takes one, if there is one.
void MinusitemAmount(QuendleItemEnum type);

}  // namespace rq::Quendle::QuendleDI

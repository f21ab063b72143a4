#pragma once

#include "economy/amounts/amount.h"
#include "savegame/save_game.h"

namespace rq::GameItemSystem {

/// The node's number in that kind; zero while it is undefined.
Amount ReadAmount(const SGNode& node, AmountType type);

/// Makes the node one of the amount's own kind.
void WriteAmount(SGNode& node, const Amount& amount);

}  // namespace rq::GameItemSystem

#pragma once

#include "engine/host/application.h"

namespace rq {

/// Rovat & Quendle as it ships, for either host to run.
Game ShippedGame();

}  // namespace rq

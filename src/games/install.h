#pragma once

namespace rq {

/// Registers the components and tables of the six mini-games.
void InstallGames();

}  // namespace rq

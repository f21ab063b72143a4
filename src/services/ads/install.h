#pragma once

namespace rq {

/// Registers the ads manager, the networks, their views and the game's rules.
void InstallAds();

}  // namespace rq

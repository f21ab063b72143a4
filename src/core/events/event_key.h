#pragma once

namespace rq::EventKey {

/// The game's keys on the event bus.
enum : int {
  OnWaveChange = 1,
  OnWaveFinish = 2,
  OnPlayerDeath = 3,
  OnEnemyDeath = 4,
  OnContinueGame = 5,
  OnCoinChange = 6,
};

}  // namespace rq::EventKey

#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/ref.h"

namespace rq::QuendleInvaders {

namespace GameDataTable {
struct QuendleInvaderWaveRow;
class QuendleInvaderWaveTable;
}  // namespace GameDataTable

/// The tuning of the wave shooter.
class QuendleInvadersResource final : public Asset {
 public:
  /// Stands for the boss in a spawn list, whose other entries are the levels of plain invaders.
  static constexpr int kBossId = 3;

  /// Its part of the `QuendleResource`.
  static Ref<QuendleInvadersResource> Instance();

  void Describe(Fields& fields) override;

  /// The saved wave's row. Throws `KeyNotFoundError` when the table has none.
  const GameDataTable::QuendleInvaderWaveRow& CurrentRow() const;
  /// Draws a spawn list for the saved wave: its invaders in a random order, and then its boss if it has one.
  std::vector<int> ListIDEnemyCurrentWave() const;

  Ref<GameDataTable::QuendleInvaderWaveTable> quendleInvaderWaveTable;
  std::string introduceText;
  float speedMoveBase = 1;  ///< A factor on every invader's speed.
  /// In seconds.
  int slowTimeBooster = 5;
  int upgradeTimeBooster = 5;
};

}  // namespace rq::QuendleInvaders

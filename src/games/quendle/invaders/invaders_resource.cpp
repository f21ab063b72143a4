/*
 * Gives access to the tuning asset and turns the saved wave's table row into a spawn list.
 * CurrentRow looks the row up on each call, so its result changes as soon as UpwaveData has stored
 * another wave.
 */
#include "games/quendle/invaders/invaders_resource.h"

#include "base/random.h"
#include "games/quendle/common/quendle_resource.h"
#include "games/quendle/common/quendle_utility.h"
#include "games/quendle/invaders/invaders_di.h"
#include "games/quendle/invaders/wave_table.h"

namespace rq::QuendleInvaders {

Ref<QuendleInvadersResource> QuendleInvadersResource::Instance() {
  return Quendle::QuendleResource::Instance()->quendleInvadersResource.As<QuendleInvadersResource>();
}

void QuendleInvadersResource::Describe(Fields& fields) {
  fields("quendleInvaderWaveTable", quendleInvaderWaveTable);
  fields("introduceText", introduceText);
  fields("speedMoveBase", speedMoveBase);
  fields("slowTimeBooster", slowTimeBooster);
  fields("upgradeTimeBooster", upgradeTimeBooster);
}

const GameDataTable::QuendleInvaderWaveRow& QuendleInvadersResource::CurrentRow() const {
  return *quendleInvaderWaveTable->DictRowI().At(QuendleInvadersDI::GetCurrentwave());
}

std::vector<int> QuendleInvadersResource::ListIDEnemyCurrentWave() const {
  const auto& row = CurrentRow();
  std::vector<int> levels;
  // Each insert adds a random number of copies of one level. The number becomes an unsigned count,
  // so the row's bounds must not be negative.
  levels.insert(levels.end(), Random::Range(row.enemy1Min, row.enemy1Max), 0);
  levels.insert(levels.end(), Random::Range(row.enemy2Min, row.enemy2Max), 1);
  levels.insert(levels.end(), Random::Range(row.enemy3Min, row.enemy3Max), 2);

  // Drawing as many as there are only reorders them: 0, 0, 1 may become 0, 1, 0. The boss is added
  // afterwards, so the shuffle cannot move it from the end.
  std::vector<int> ids = QuendleUtility::Draw(levels, levels.size());
  if (row.boss > 0) ids.push_back(kBossId);
  return ids;
}

}  // namespace rq::QuendleInvaders

#include "games/quendle/invaders/invaders_resource.h"

#include "base/random.h"
#include "games/quendle/common/quendle_resource.h"
#include "games/quendle/common/quendle_utility.h"
#include "games/quendle/invaders/invaders_di.h"
#include "games/quendle/invaders/wave_table.h"

namespace rq::QuendleInvaders {

const QuendleInvadersResource& QuendleInvadersResource::Main() {
  return *Quendle::QuendleResource::Instance()->quendleInvadersResource.As<QuendleInvadersResource>();
}

void QuendleInvadersResource::Describe(Fields& fields) {
  fields("quendleInvaderWaveTable", quendleInvaderWaveTable);
  fields("introduceText", introduceText);
  fields("speedMoveBase", speedMoveBase);
  fields("slowTimeBooster", slowTimeBooster);
  fields("upgradeTimeBooster", upgradeTimeBooster);
}

std::vector<int> QuendleInvadersResource::ListIDEnemyCurrentWave() const {
  const auto& row = *quendleInvaderWaveTable->DictRowI().At(QuendleInvadersDI::GetCurrentwave());
  std::vector<int> levels;
  levels.insert(levels.end(), Random::Range(row.enemy1Min, row.enemy1Max), 0);
  levels.insert(levels.end(), Random::Range(row.enemy2Min, row.enemy2Max), 1);
  levels.insert(levels.end(), Random::Range(row.enemy3Min, row.enemy3Max), 2);

  const int count = static_cast<int>(levels.size());
  std::vector<int> ids;
  for (const int index : QuendleUtility::RandomInlist(false, count, count)) ids.push_back(levels[index]);
  if (row.boss > 0) ids.push_back(kBossId);
  return ids;
}

}  // namespace rq::QuendleInvaders

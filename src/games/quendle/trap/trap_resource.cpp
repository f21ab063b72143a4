/*
 * Finds the current wave's row by the saved wave number and turns its trap counts into a shuffled
 * list of templates, one entry for each trap to spawn.
 */
#include "games/quendle/trap/trap_resource.h"

#include "games/quendle/common/quendle_resource.h"
#include "games/quendle/common/quendle_utility.h"
#include "games/quendle/trap/trap_base.h"
#include "games/quendle/trap/trap_di.h"
#include "games/quendle/trap/trap_table.h"

namespace rq::QuendleTrap {

Ref<QuendleTrapResource> QuendleTrapResource::Instance() {
  return Quendle::QuendleResource::Instance()->quendleTrapResource.As<QuendleTrapResource>();
}

void QuendleTrapResource::Describe(Fields& fields) {
  fields("quendleTrapTable", quendleTrapTable);
  fields("introduceText", introduceText);
  fields("trapTemplates", trapTemplates);
}

const GameDataTable::QuendleTrapRow& QuendleTrapResource::CurrentRow() const {
  return *quendleTrapTable->DictRowI().At(QuendleTrapDI::GetCurrentWave());
}

std::vector<Ref<TrapBase>> QuendleTrapResource::TrapListCurrentDifficult() const {
  const auto& row = CurrentRow();
  std::vector<Ref<TrapBase>> traps;
  const auto add = [&](TrapType kind, int count) {
    // The kind's value is the index into trapTemplates, and a missing template throws only if its
    // count is above 0. With trapKnife 2 and trapSaw 1, the list is knife, knife, saw before the
    // draw.
    if (count > 0) traps.insert(traps.end(), count, trapTemplates.at(static_cast<size_t>(kind)));
  };
  add(TrapType::TrapKnife, row.trapKnife);
  add(TrapType::TrapMeteorite, row.trapMeteorite);
  add(TrapType::TrapSaw, row.trapSaw);
  add(TrapType::TrapFire, row.trapFire);
  add(TrapType::TrapLaser, row.trapLaser);
  // Asks for as many as there are, so only the order changes.
  return QuendleUtility::Draw(traps, traps.size());
}

}  // namespace rq::QuendleTrap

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
  std::vector<TrapType> kinds;
  const auto add = [&](TrapType kind, int count) { kinds.insert(kinds.end(), std::max(count, 0), kind); };
  add(TrapType::TrapKnife, row.trapKnife);
  add(TrapType::TrapMeteorite, row.trapMeteorite);
  add(TrapType::TrapSaw, row.trapSaw);
  add(TrapType::TrapFire, row.trapFire);
  add(TrapType::TrapLaser, row.trapLaser);

  const int count = static_cast<int>(kinds.size());
  std::vector<Ref<TrapBase>> traps;
  for (const int index : QuendleUtility::RandomInlist(false, count, count)) {
    traps.push_back(trapTemplates.at(static_cast<size_t>(kinds[index])));
  }
  return traps;
}

}  // namespace rq::QuendleTrap

#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/ref.h"

namespace rq::QuendleTrap {

class TrapBase;

namespace GameDataTable {
struct QuendleTrapRow;
class QuendleTrapTable;
}  // namespace GameDataTable

enum class TrapType { TrapKnife, TrapMeteorite, TrapSaw, TrapFire, TrapLaser };

/// The waves and traps of the trap game.
class QuendleTrapResource final : public Asset {
 public:
  /// Its part of the `QuendleResource`.
  static Ref<QuendleTrapResource> Instance();

  void Describe(Fields& fields) override;

  /// The saved wave's row. Throws when the table has none.
  const GameDataTable::QuendleTrapRow& CurrentRow() const;
  /// A template for each trap of the saved wave, in a random order.
  std::vector<Ref<TrapBase>> TrapListCurrentDifficult() const;

  Ref<GameDataTable::QuendleTrapTable> quendleTrapTable;
  std::string introduceText;
  std::vector<Ref<TrapBase>> trapTemplates;  ///< In the order of `TrapType`.
};

}  // namespace rq::QuendleTrap

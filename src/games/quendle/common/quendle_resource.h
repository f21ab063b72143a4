#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/ref.h"
#include "games/quendle/common/quendle_enums.h"

namespace rq::Quendle {

class QuendleItemTable;

/// The root of the three modes' data. Each mode knows the class of its own part, and takes it with `As`.
class QuendleResource final : public Asset {
 public:
  /// Loaded on first use and kept for the run.
  static Ref<QuendleResource> Instance();

  void Describe(Fields& fields) override;

  /// In coins. Throws `KeyNotFoundError` for an item without a row.
  int PriceOf(QuendleItemEnum item) const;

  Ref<Asset> quendleIQTest;
  Ref<Asset> quendleTrapResource;
  Ref<Asset> quendleInvadersResource;
  Ref<QuendleItemTable> quendleItemTable;
};

}  // namespace rq::Quendle

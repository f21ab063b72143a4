#pragma once

#include "engine/scene/component.h"

namespace rq {

/// Counts, in the user event history, each interstitial that was shown and each reward that was earned.
class RecordTotalAdsWatched final : public Component {
 private:
  void Start() override;
};

}  // namespace rq

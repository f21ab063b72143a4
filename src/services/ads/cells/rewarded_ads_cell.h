#pragma once

#include "services/ads/cells/full_screen_ads_cell.h"

namespace rq::Norvo::AdsSystem {

/// A full-screen advertisement that ends `Finished` when its reward was earned and `Skipped` when it was not.
class RewardedAdsCell : public FullScreenAdsCell {
 public:
  using FullScreenAdsCell::FullScreenAdsCell;

  void Show() final;

  void SetEarnedReward();
  /// Without a reward so far, waits a moment for one before it decides; a long enough show earns it anyway.
  void SetAdsClosed() final;

 private:
  void End(bool earned);

  double timeStartShow = 0;  ///< Main thread only.
  std::atomic<bool> isEarnedRewarded = false;
};

}  // namespace rq::Norvo::AdsSystem

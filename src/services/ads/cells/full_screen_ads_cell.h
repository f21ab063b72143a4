#pragma once

#include "services/ads/cells/ads_cell.h"

namespace rq::Norvo::AdsSystem {

/// An advertisement that covers the screen once: `WaitToShow`, `Showing`, then `ShowSuccess` or `Failed`.
class FullScreenAdsCell : public AdsCell {
 public:
  using AdsCell::AdsCell;

  virtual void Show();

  void SetAdsDisplayFailed(std::optional<int> errorCode, const std::string& errorMessage);
  virtual void SetAdsClosed();

 protected:
  virtual void ExecuteShow() = 0;
};

using InterstitialAdsCell = FullScreenAdsCell;
using AppOpenAdsCell = FullScreenAdsCell;

}  // namespace rq::Norvo::AdsSystem

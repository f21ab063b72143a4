#pragma once

#include "services/ads/cells/ads_cell.h"

namespace rq::Norvo::AdsSystem {

/// An advertisement whose parts the game shows in widgets of its own.
class NativeAdsCell : public AdsCell {
 public:
  using AdsCell::AdsCell;

  /// Fills the layout, which is the whole of its show.
  void Show(const NativeLayoutPtr& layout) {
    if (!BeginShow()) return;
    Attempt([&] { ExecuteShow(*layout); });
    Move(AdsCellStatus::Showing, AdsCellStatus::ShowSuccess);
  }

 protected:
  virtual void ExecuteShow(NativeLayout& layout) = 0;
};

}  // namespace rq::Norvo::AdsSystem

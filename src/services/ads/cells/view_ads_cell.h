#pragma once

#include <mutex>

#include "services/ads/cells/ads_cell.h"

namespace rq::Norvo::AdsSystem {

/// What a view does when its load ends.
enum class ViewAction { None, Show, Hide };
using BannerAction = ViewAction;
using MRecAction = ViewAction;

/// A banner or MRec. Once loaded it goes between `Hiding` and `Showing` as often as asked; while it loads, it remembers
/// which was asked last.
class ViewAdsCell : public AdsCell {
 public:
  using AdsCell::AdsCell;

  /// Gives the status that the call left it in.
  AdsCellStatus Show();
  void Hide();
  bool IsShowingOrWillShow() const;

  void SetAdsLoaded() final;
  void SetAdsClosed() { Emit(&AdsCellEvents::onClosed); }

 protected:
  virtual void ExecuteShow() = 0;
  virtual void ExecuteHide() = 0;

 private:
  /// Keeps a request from slipping past a load that ends on the SDK's thread. An SDK may report from inside a call.
  mutable std::recursive_mutex mutex;
  ViewAction actionAfterLoaded = ViewAction::Show;
};

using BannerAdsCell = ViewAdsCell;
using MRecAdsCell = ViewAdsCell;

}  // namespace rq::Norvo::AdsSystem

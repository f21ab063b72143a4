#pragma once

#include "services/ads/managers/format_ads_manager.h"

namespace rq::Norvo::AdsSystem {

/// The manager of a format whose advertisements are loaded ahead and serve one show each. `Content` is what the format
/// needs besides to be shown.
template <class Format, class... Content>
class PreloadedAdsManager : public FormatAdsManager<Format> {
 public:
  using typename FormatAdsManager<Format>::Token;

  explicit PreloadedAdsManager(AdsManager& adsManager) : FormatAdsManager<Format>(adsManager) {}

  /// Asks for an advertisement of that placement; of any, when the name is blank.
  Token Show(const std::string& placementName, Content... content, const AdsParameters& parameters = {});
  Token Show(const std::string& placementName, Content... content, const std::string& where,
             const std::string& reason) {
    return Show(placementName, content..., Core::ParametersWhereReason::Create(where, reason));
  }

  /// Asks for an advertisement of any placement.
  Token Show(Content... content, const AdsParameters& parameters = {}) { return Show("", content..., parameters); }
  Token Show(Content... content, const std::string& where, const std::string& reason) {
    return Show("", content..., where, reason);
  }

  /// Loads the placement on each network where it is not ready.
  void Load(const std::string& placementName);

 protected:
  void OnShowEnded(const AdsReadyData& chosen, typename Format::ShowResult result) override;
};

/// The manager of a format that covers the screen. While one of these shows, all of them refuse with `Pending`.
template <class Format>
class FullScreenAdsManager final : public PreloadedAdsManager<Format> {
 public:
  using PreloadedAdsManager<Format>::PreloadedAdsManager;

  bool IsShowing() const { return isShowing; }

  /// Real seconds since launch; -999 until it first happens.
  double LastRealTimeStartShow() const { return lastRealTimeStartShow; }
  double LastRealTimeEndShow() const { return lastRealTimeEndShow; }
  double LastRealTimeEndShowSuccess() const { return lastRealTimeEndShowSuccess; }

 private:
  static constexpr double kNever = -999;

  std::string_view Obstacle() const override;
  void OnShowStarting(const AdsReadyData& chosen) override;
  void OnShowEnded(const AdsReadyData& chosen, typename Format::ShowResult result) override;

  bool isShowing = false;
  double lastRealTimeStartShow = kNever;
  double lastRealTimeEndShow = kNever;
  double lastRealTimeEndShowSuccess = kNever;
};

using InterstitialAdsManager = FullScreenAdsManager<InterstitialFormat>;
using RewardedAdsManager = FullScreenAdsManager<RewardedFormat>;
using AppOpenAdsManager = FullScreenAdsManager<AppOpenFormat>;
using NativeAdsManager = PreloadedAdsManager<NativeFormat, NativeLayoutPtr>;

}  // namespace rq::Norvo::AdsSystem

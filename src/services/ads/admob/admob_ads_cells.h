#pragma once

#include <mutex>

#include "sdk/admob_sdk.h"
#include "services/ads/cells/rewarded_ads_cell.h"
#include "services/ads/cells/view_ads_cell.h"

namespace rq::Norvo::AdsSystem::AdsServices::Admob {

/// An interstitial, rewarded or app-open advertisement of AdMob; `Cell` is the format's.
template <class Cell>
class AdmobFullScreenAdsCell final : public Cell {
 public:
  using Cell::Cell;

 private:
  void ExecuteLoad() override;
  void ExecuteShow() override;
  void ExecuteDestroy() override;

  void OnLoadEnded(const std::shared_ptr<AdMobSdk::Ad>& loaded, const std::optional<AdError>& error);
  std::shared_ptr<AdMobSdk::Ad> Ad();

  std::mutex mutex;
  std::shared_ptr<AdMobSdk::Ad> ad;
};

using AdmobInterstitialAdsCell = AdmobFullScreenAdsCell<InterstitialAdsCell>;
using AdmobRewardedAdsCell = AdmobFullScreenAdsCell<RewardedAdsCell>;
using AdmobAppOpenAdsCell = AdmobFullScreenAdsCell<AppOpenAdsCell>;

/// A banner of AdMob.
class AdmobBannerAdsCell final : public BannerAdsCell {
 public:
  AdmobBannerAdsCell(AdsService& network, AdsPlacement placement, BannerPosition position, BannerSize size)
      : BannerAdsCell(network, AdsFormat::Banner, std::move(placement)), position(position), size(size) {}

 private:
  void ExecuteLoad() override;
  void ExecuteShow() override { view->Show(); }
  void ExecuteHide() override { view->Hide(); }
  void ExecuteDestroy() override;

  BannerPosition position;
  BannerSize size;
  std::unique_ptr<AdMobSdk::Banner> view;
};

namespace Admob_OnAdsPaidData_Generator {

/// The record of one paid impression.
OnAdsPaidData Generate(AdsFormat adFormat, const std::string& adUnit, const AdMobSdk::Payment& payment);
/// "INTER", or else the format's name in upper case.
std::string AdsFormatToString(AdsFormat format);
/// "AdMob" for "some.package.AdMobAdapter".
std::string GetAdSourceNameFromAdapterClassName(const std::string& className);

}  // namespace Admob_OnAdsPaidData_Generator
}  // namespace rq::Norvo::AdsSystem::AdsServices::Admob

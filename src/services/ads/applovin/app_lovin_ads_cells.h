#pragma once

#include "sdk/max_sdk.h"
#include "services/ads/cells/rewarded_ads_cell.h"
#include "services/ads/cells/view_ads_cell.h"

namespace rq::Norvo::AdsSystem::AdsServices::AppLovin {

/// An advertisement of MAX; `Cell` is the format's. It picks its own ad unit's reports out of the whole format's.
template <class Cell>
class AppLovinAdsCell : public Cell {
 public:
  using Cell::Cell;

 protected:
  MaxSdk::Format SdkFormat() const;
  const std::string& AdUnitId() const { return this->Placement().key; }

 private:
  void ExecuteLoad() final;
  void ExecuteShow() final { MaxSdk::Instance().Show(SdkFormat(), AdUnitId()); }
  void ExecuteDestroy() final { subscription = nullptr; }

  virtual void RequestAd() { MaxSdk::Instance().Load(SdkFormat(), AdUnitId()); }
  void OnReport(const MaxSdk::Report& report);

  MaxSdk::Subscription subscription;
};

/// A banner or MRec of MAX, which chooses the size itself.
class AppLovinViewAdsCell final : public AppLovinAdsCell<ViewAdsCell> {
 public:
  AppLovinViewAdsCell(AdsService& network, AdsFormat format, AdsPlacement placement, MaxSdk::Position position)
      : AppLovinAdsCell(network, format, std::move(placement)), position(position) {}

 private:
  void RequestAd() override { MaxSdk::Instance().CreateView(SdkFormat(), AdUnitId(), position); }
  void ExecuteHide() override { MaxSdk::Instance().HideView(SdkFormat(), AdUnitId()); }

  MaxSdk::Position position;
};

using AppLovinInterstitialAdsCell = AppLovinAdsCell<InterstitialAdsCell>;
using AppLovinRewardedAdsCell = AppLovinAdsCell<RewardedAdsCell>;
using AppLovinAppOpenAdsCell = AppLovinAdsCell<AppOpenAdsCell>;
using AppLovinBannerAdsCell = AppLovinViewAdsCell;
using AppLovinMRecAdsCell = AppLovinViewAdsCell;

namespace AppLovin_OnAdsPaidData_Generator {

/// The record of one paid impression.
OnAdsPaidData Generator(const MaxSdk::Report& report);

}  // namespace AppLovin_OnAdsPaidData_Generator

/// Each logs a value that it does not know, and gives the bottom centre for it.
MaxSdk::Position ConvertPosition(BannerPosition position);
MaxSdk::Position ConvertPosition(MRecPosition position);

}  // namespace rq::Norvo::AdsSystem::AdsServices::AppLovin

#pragma once

#include "sdk/admob_sdk.h"
#include "services/ads/networks/ads_service.h"

namespace rq::Norvo::AdsSystem::AdsServices::Admob {

/// AdMob, which serves interstitial, rewarded and app-open advertisements and banners.
class AdmobAdsService final : public AdsService {
 public:
  AdmobAdsService();

  /// In test mode, leaves each format with one placement, whose key is the sample ad unit from the settings.
  void ApplyTestModeIfEnable();

  void Describe(Fields& fields) override;

 private:
  WaitToken<bool> ExecuteInitialize() override;

  bool enableTestMode = false;
  AdMobSdk::ChildDirected tagForChildDirectedTreatment = AdMobSdk::ChildDirected::Unspecified;
};

}  // namespace rq::Norvo::AdsSystem::AdsServices::Admob

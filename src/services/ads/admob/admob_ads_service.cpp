/*
 * Sets up AdMob as an ads service: the constructor assigns a service to each of four formats, and
 * those services create the cells that do the loading and showing. Initialization settles the
 * placements and SDK options first, then starts the SDK and waits a limited time for it.
 */
#include "services/ads/admob/admob_ads_service.h"

#include "base/settings.h"
#include "core/norvo_rx.h"
#include "services/ads/admob/admob_ads_cells.h"
#include "services/ads/networks/quick_start.h"
#include "services/service_waits.h"

namespace rq::Norvo::AdsSystem::AdsServices::Admob {
namespace {

template <class Format>
class AdmobFullScreenAdsService final : public PreloadedAdsServiceQuickStart<Format> {
 public:
  using PreloadedAdsServiceQuickStart<Format>::PreloadedAdsServiceQuickStart;

 private:
  std::shared_ptr<typename Format::Cell> CreateAdsCell(const AdsPlacement& placement) override {
    // The base depends on the template parameter, so Network() is found only through this; the
    // banner service, being no template, calls it directly.
    return std::make_shared<AdmobFullScreenAdsCell<typename Format::Cell>>(this->Network(), Format::kFormat, placement);
  }
};

using AdmobInterstitialAdsService = AdmobFullScreenAdsService<InterstitialFormat>;
using AdmobRewardedAdsService = AdmobFullScreenAdsService<RewardedFormat>;
using AdmobAppOpenAdsService = AdmobFullScreenAdsService<AppOpenFormat>;

class AdmobBannerAdsService final : public BannerAdsServiceQuickStart {
 public:
  using BannerAdsServiceQuickStart::BannerAdsServiceQuickStart;

 private:
  std::shared_ptr<ViewAdsCell> CreateAdsCell(const AdsPlacement& placement, Position position, Size size) override {
    return std::make_shared<AdmobBannerAdsCell>(Network(), placement, position, size);
  }
};

}  // namespace

AdmobAdsService::AdmobAdsService() : AdsService("admob") {
  Serve<InterstitialFormat, AdmobInterstitialAdsService>(*this);
  Serve<RewardedFormat, AdmobRewardedAdsService>(*this);
  Serve<AppOpenFormat, AdmobAppOpenAdsService>(*this);
  Serve<BannerFormat, AdmobBannerAdsService>(*this);
}

void AdmobAdsService::ApplyTestModeIfEnable() {
  if (!enableTestMode) return;
  using enum AdsFormat;
  for (const AdsFormat format : {Interstitial, Rewarded, Banner, Native, AppOpen}) {
    // Clearing before adding also makes a repeated call harmless, as it ends with the same single
    // placement.
    Of(format).ClearListPlacement();
    Of(format).AddPlacement(AdsPlacement::defaultName, Settings::Text("ads.admobSampleUnits." + EnumName(format)));
  }
}

void AdmobAdsService::Describe(Fields& fields) {
  AdsService::Describe(fields);
  fields("enableTestMode", enableTestMode);
  fields("tagForChildDirectedTreatment", tagForChildDirectedTreatment);
}

WaitToken<bool> AdmobAdsService::ExecuteInitialize() {
  const WaitToken<bool> started;
  ApplyTestModeIfEnable();
  AdMobSdk& sdk = AdMobSdk::Instance();
  sdk.SetPauseOnBackground(true);
  // Both options are set before Initialize, so they are in place when the SDK starts.
  sdk.SetChildDirected(tagForChildDirectedTreatment);
  // The callback holds its own copy of the token, which outlives this function; setting its result
  // is what ends the wait below.
  sdk.Initialize([finish = Action(this, [started] { started.SetResult(true); })] { NorvoRx::RunAction(finish); });
  // A token still unfinished here means that the time ran out, and only then is the error logged.
  const auto outcome = [started] {
    if (!started.IsFinished()) Log::Error("AdMob did not start in {} s", kStartUpSeconds);
    return Succeeded(started);
  };
  return WithTimeOut<bool>(started, kStartUpSeconds, outcome);
}

}  // namespace rq::Norvo::AdsSystem::AdsServices::Admob

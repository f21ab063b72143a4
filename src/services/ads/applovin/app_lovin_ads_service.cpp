#include "services/ads/applovin/app_lovin_ads_service.h"

#include "core/norvo_rx.h"
#include "services/ads/ads_manager.h"
#include "services/ads/applovin/app_lovin_ads_cells.h"
#include "services/ads/networks/quick_start.h"
#include "services/consent/gdpr_di.h"
#include "services/consent/popup_gdpr_manager.h"
#include "services/service_waits.h"

namespace rq::Norvo::AdsSystem::AdsServices::AppLovin {
namespace {

template <class Format>
class AppLovinFullScreenAdsService final : public PreloadedAdsServiceQuickStart<Format> {
 public:
  using PreloadedAdsServiceQuickStart<Format>::PreloadedAdsServiceQuickStart;

 private:
  using Cell = typename Format::Cell;

  std::shared_ptr<Cell> CreateAdsCell(const AdsPlacement& placement) override {
    return std::make_shared<AppLovinAdsCell<Cell>>(this->Network(), Format::kFormat, placement);
  }
};

template <class Format>
class AppLovinViewAdsService final : public ViewAdsServiceQuickStart<Format> {
 public:
  using ViewAdsServiceQuickStart<Format>::ViewAdsServiceQuickStart;

 private:
  std::shared_ptr<ViewAdsCell> CreateAdsCell(const AdsPlacement& placement, typename Format::Position position,
                                             typename Format::Size) override {
    return std::make_shared<AppLovinViewAdsCell>(this->Network(), Format::kFormat, placement,
                                                 ConvertPosition(position));
  }
};

// Makes a callback for the SDK's thread out of one that must run on the main thread.
template <class Argument>
auto OnMainThread(Callback<void(const Argument&)> callback) {
  return [callback](const Argument& argument) { NorvoRx::RunAction([=] { callback(argument); }); };
}

void EmitRevenue(const MaxSdk::Report& report) {
  if (report.event != MaxSdk::Event::RevenuePaid) return;
  AdsManager::Events().onAdsPaid.Emit({.adsServiceId = "applovin",
                                       .adsServiceName = "AppLovin",
                                       .adsNetworkName = report.networkName,
                                       .adsUnit = report.adUnitId,
                                       .adsFormat = report.adFormat,
                                       .revenue = report.revenue,
                                       .currency = "USD"});
}

}  // namespace

AppLovinAdsService::AppLovinAdsService() : AdsService("applovin") {
  Serve<InterstitialFormat, AppLovinFullScreenAdsService<InterstitialFormat>>(*this);
  Serve<RewardedFormat, AppLovinFullScreenAdsService<RewardedFormat>>(*this);
  Serve<AppOpenFormat, AppLovinFullScreenAdsService<AppOpenFormat>>(*this);
  Serve<BannerFormat, AppLovinViewAdsService<BannerFormat>>(*this);
  Serve<MRecFormat, AppLovinViewAdsService<MRecFormat>>(*this);
}

WaitToken<MaxSdk::Configuration> AppLovinAdsService::InitializeFromExternal(
    InitializedCallback callBackWhenInitialized) {
  if (std::exchange(isStarted, true)) {
    Log::Info("Đã hoặc đang init rồi");
    return initializeExternalWt;
  }
  try {
    StartSdk(std::move(callBackWhenInitialized));
  } catch (...) {
    Log::Exception();
    initializeExternalWt.SetFault(std::current_exception());
    initializeWt.SetFault(std::current_exception());
  }
  return initializeExternalWt;
}

void AppLovinAdsService::Describe(Fields& fields) {
  AdsService::Describe(fields);
  fields("sdkKey", sdkKey);
}

WaitToken<bool> AppLovinAdsService::ExecuteInitialize() {
  if (!isStarted) InitializeFromExternal();
  return initializeWt;
}

void AppLovinAdsService::StartSdk(InitializedCallback callback) {
  FollowRevenue();
  std::vector<std::string> adUnitIds;
  for (const AdsFormat format : {AdsFormat::Banner, AdsFormat::Interstitial, AdsFormat::Rewarded}) {
    for (const AdsPlacement& placement : Of(format).GetListPlacement()) adUnitIds.push_back(placement.key);
  }
  const auto askConsent = [this, callback](const MaxSdk::Configuration& configuration) {
    NorvoRx::RunCoroutine(ConsentStep(this, configuration, callback));
  };
  MaxSdk::Instance().SetSdkKey(sdkKey);
  MaxSdk::Instance().Initialize(adUnitIds, OnMainThread<MaxSdk::Configuration>({this, askConsent}));
}

void AppLovinAdsService::FollowRevenue() {
  const auto listener = OnMainThread<MaxSdk::Report>({this, EmitRevenue});
  for (const auto format : EnumValues<MaxSdk::Format>()) {
    revenueSubscriptions.push_back(MaxSdk::Instance().Listen(format, listener));
  }
}

Timeline AppLovinAdsService::ConsentStep(Ref<AppLovinAdsService> self, MaxSdk::Configuration configuration,
                                         InitializedCallback callback) {
  using namespace GdprSystem;
  const auto external = self->initializeExternalWt;
  const auto internal = self->initializeWt;

  Log::Info("AppLovin GDPR State: {}", EnumName(configuration.consentDialogState));
  if (configuration.consentDialogState != MaxSdk::ConsentDialogState::DoesNotApply) {
    if (GdprDI::GetGdprStatus() == GdprStatus::NotDetermined) {
      const WaitToken<bool> answer = PopupGDPRManager::OpenStatic();
      co_await answer;
      GdprDI::SetGdprStatus(Succeeded(answer) ? GdprStatus::Authorized : GdprStatus::Denied);
    }
    MaxSdk::Instance().SetHasUserConsent(GdprDI::GetGdprStatus() == GdprStatus::Authorized);
  }
  Log::Guard([&] { callback(configuration); });
  external.SetResult(configuration);
  internal.SetResult(true);
}

}  // namespace rq::Norvo::AdsSystem::AdsServices::AppLovin

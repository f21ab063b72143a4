/*
 * Brings up AppLovin MAX and supplies the cells for its formats. Start-up runs from `StartSdk`
 * through the SDK's answer to `ConsentStep`, while `GiveUpUnlessAnswered` watches the clock beside
 * it. Two tokens carry the outcome, one with the SDK's configuration for outside callers and one
 * with a bool for the ads manager, and they are settled together. SDK callbacks are moved to the
 * main thread before they touch the service.
 */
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

// One template serves interstitial, rewarded and app-open advertisements, since they differ only
// in the cell type and format value that `Format` supplies.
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
  // The size is left unnamed because the cell has no use for it; only the position reaches the
  // SDK.
  std::shared_ptr<ViewAdsCell> CreateAdsCell(const AdsPlacement& placement, typename Format::Position position,
                                             typename Format::Size) override {
    return std::make_shared<AppLovinViewAdsCell>(this->Network(), Format::kFormat, placement,
                                                 ConvertPosition(position));
  }
};

using AppLovinInterstitialAdsService = AppLovinFullScreenAdsService<InterstitialFormat>;
using AppLovinRewardedAdsService = AppLovinFullScreenAdsService<RewardedFormat>;
using AppLovinAppOpenAdsService = AppLovinFullScreenAdsService<AppOpenFormat>;
using AppLovinBannerAdsService = AppLovinViewAdsService<BannerFormat>;
using AppLovinMRecAdsService = AppLovinViewAdsService<MRecFormat>;

// Makes a callback for the SDK's thread out of one that must run on the main thread.
template <class Argument>
auto OnMainThread(Callback<void(const Argument&)> callback) {
  // The inner lambda captures by value, so the argument is copied before the SDK's call returns; a
  // reference could dangle by the time the main thread runs it.
  return [callback](const Argument& argument) { NorvoRx::RunAction([=] { callback(argument); }); };
}

void EmitRevenue(const MaxSdk::Report& report) {
  // The listener gets every event of a format, and only this one carries a payment to pass on.
  if (report.event != MaxSdk::Event::RevenuePaid) return;
  AdsManager::Events().onAdsPaid.Emit(AppLovin_OnAdsPaidData_Generator::Generator(report));
}

// Tells the SDK the player's answer, and asks for it first if none is stored.
Timeline PassConsent() {
  using namespace GdprSystem;
  if (GdprDI::GetGdprStatus() == GdprStatus::NotDetermined) {
    const WaitToken<bool> answer = PopupGDPRManager::OpenStatic();
    co_await answer;
    // A refusal and a failed question are both stored as `Denied`. The status is then no longer
    // `NotDetermined`, so the next start does not ask again.
    GdprDI::SetGdprStatus(Succeeded(answer) ? GdprStatus::Authorized : GdprStatus::Denied);
  }
  // The status is read afresh, so an answer stored earlier and one given just now take the same
  // path.
  MaxSdk::Instance().SetHasUserConsent(GdprDI::GetGdprStatus() == GdprStatus::Authorized);
}

// Logs the exception being handled and faults both tokens with it, so that no one waits on them any longer.
void FailStartUp(const WaitTokenBase& external, const WaitTokenBase& internal) {
  // Must be called from a catch block; outside one `std::current_exception()` is null.
  Log::Exception();
  external.SetFault(std::current_exception());
  internal.SetFault(std::current_exception());
}

}  // namespace

// Each `Serve` call ties a format to the service class that creates its cells; native has none
// here.
AppLovinAdsService::AppLovinAdsService() : AdsService("applovin") {
  Serve<InterstitialFormat, AppLovinInterstitialAdsService>(*this);
  Serve<RewardedFormat, AppLovinRewardedAdsService>(*this);
  Serve<AppOpenFormat, AppLovinAppOpenAdsService>(*this);
  Serve<BannerFormat, AppLovinBannerAdsService>(*this);
  Serve<MRecFormat, AppLovinMRecAdsService>(*this);
}

WaitToken<MaxSdk::Configuration> AppLovinAdsService::InitializeFromExternal(
    InitializedCallback callBackWhenInitialized) {
  // The flag is set before the SDK is touched, so a second call during start-up joins the first.
  // It stays set after a failure too: later calls get the same faulted token and do not retry.
  if (std::exchange(isStarted, true)) {
    Log::Info("Đã hoặc đang init rồi");
    return initializeExternalWt;
  }
  try {
    StartSdk(std::move(callBackWhenInitialized));
  } catch (...) {
    FailStartUp(initializeExternalWt, initializeWt);
  }
  return initializeExternalWt;
}

void AppLovinAdsService::Describe(Fields& fields) {
  AdsService::Describe(fields);
  fields("sdkKey", sdkKey);
}

WaitToken<bool> AppLovinAdsService::ExecuteInitialize() {
  // Outside code may have started the SDK already; the manager then just waits for that start-up's
  // outcome.
  if (!isStarted) InitializeFromExternal();
  return initializeWt;
}

void AppLovinAdsService::StartSdk(InitializedCallback callback) {
  // Listeners are registered before the SDK starts, so no payment report can come ahead of them.
  FollowRevenue();
  std::vector<std::string> adUnitIds;
  for (const AdsFormat format : {AdsFormat::Banner, AdsFormat::Interstitial, AdsFormat::Rewarded}) {
    for (const AdsPlacement& placement : Of(format).GetListPlacement()) adUnitIds.push_back(placement.key);
  }
  const auto askConsent = [this, callback](const MaxSdk::Configuration& configuration) {
    // Set before the check below and before the consent step, because it stops the time limit:
    // from here on the player may take as long as needed.
    sdkAnswered = true;
    // After a time-out both tokens are already faulted, so a late answer must not ask for consent
    // or settle them again.
    if (initializeExternalWt.IsFinished()) return Log::Info("AppLovin MAX answered after its start-up was given up");
    NorvoRx::RunCoroutine(ConsentStep(this, configuration, callback));
  };
  MaxSdk::Instance().SetSdkKey(sdkKey);
  MaxSdk::Instance().Initialize(adUnitIds, OnMainThread<MaxSdk::Configuration>({this, askConsent}));
  // Started last, so when `Initialize` throws, only the catch block of `InitializeFromExternal`
  // faults the tokens.
  NorvoRx::RunCoroutine(GiveUpUnlessAnswered(this));
}

// Static, with a `Ref` instead of `this`, because the service may be destroyed while the coroutine
// waits. The tokens are copied before the first wait for the same reason.
Timeline AppLovinAdsService::GiveUpUnlessAnswered(Ref<AppLovinAdsService> self) {
  const auto external = self->initializeExternalWt;
  const auto internal = self->initializeWt;
  const auto settled = [self, external] { return !self || self->sdkAnswered || external.IsFinished(); };
  co_await UntilOrTimeOut(settled, kStartUpSeconds);
  // The wait ends both when things are settled and when time runs out, so the condition is asked
  // again to tell the two apart. Only a real time-out goes on to fault the tokens.
  if (settled()) co_return;
  const std::string problem = fmt::format("AppLovin MAX did not start in {} s", kStartUpSeconds);
  Log::Error(problem);
  external.SetFault(problem);
  internal.SetFault(problem);
}

void AppLovinAdsService::FollowRevenue() {
  const auto listener = OnMainThread<MaxSdk::Report>({this, EmitRevenue});
  for (const auto format : EnumValues<MaxSdk::Format>()) {
    // Subscriptions are kept in the member so that they last beyond this call.
    revenueSubscriptions.push_back(MaxSdk::Instance().Listen(format, listener));
  }
}

Timeline AppLovinAdsService::ConsentStep(Ref<AppLovinAdsService> self, MaxSdk::Configuration configuration,
                                         InitializedCallback callback) {
  // The tokens are copied while the service surely exists; the player's answer may come after it
  // is gone, and the waiting callers still need an outcome.
  const auto external = self->initializeExternalWt;
  const auto internal = self->initializeWt;

  Log::Info("AppLovin GDPR State: {}", EnumName(configuration.consentDialogState));
  try {
    // Every state other than `DoesNotApply` goes through the consent step, an undecided one
    // included.
    if (configuration.consentDialogState != MaxSdk::ConsentDialogState::DoesNotApply) co_await PassConsent();
  } catch (...) {
    FailStartUp(external, internal);
    // Without this return the code below would run the callback and report success on tokens that
    // are already faulted.
    co_return;
  }
  // The callback runs before the tokens finish, so its work is done when the waiting code goes on.
  // It is guarded because an exception from it would otherwise leave both tokens unfinished.
  Log::Guard([&] { callback(configuration); });
  external.SetResult(configuration);
  internal.SetResult(true);
}

}  // namespace rq::Norvo::AdsSystem::AdsServices::AppLovin

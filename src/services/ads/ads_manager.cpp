/*
 * Starts the networks once an instance exists, drops those that fail, and then asks for missing
 * advertisements again and again for as long as the timeline runs. The wait tokens and events live
 * in a state outside the component, so other code can subscribe or wait before there is an
 * instance. The wait methods finish their own token when its condition already holds, and the
 * manager calls them too, to release those who wait.
 */
#include "services/ads/ads_manager.h"

#include <algorithm>

#include "base/immortal.h"
#include "core/waits/frame_waits.h"
#include "services/ads/networks/ads_service.h"
#include "services/service_waits.h"

namespace rq::Norvo::AdsSystem {
namespace {

struct RunState {
  bool isInitialized = false;
  WaitToken<> hasInstance;
  WaitToken<> initialized;
  AdsManagerEvents events;
};

RunState& Run() { return Immortal<RunState>(); }

// Finishes the token on demand and hands out a copy that shares its state. The check for a
// finished token lets this be called repeatedly without setting a result twice.
WaitToken<> FinishedIf(bool condition, const WaitToken<>& token) {
  if (condition && !token.IsFinished()) token.SetResult();
  return token;
}

}  // namespace

SubAdsManager& AdsManager::Of(AdsFormat format) {
  // In the order of `AdsFormat`.
  SubAdsManager* const managers[] = {&Banner(), &Interstitial(), &Rewarded(), &Native(), &AppOpen(), &MRec()};
  return *managers[static_cast<std::size_t>(format)];
}

const AdsManagerEvents& AdsManager::Events() { return Run().events; }

// Banners, MRecs and native advertisements do not count.
bool AdsManager::IsShowingAnyFullScreenAds() {
  return Interstitial().IsShowing() || Rewarded().IsShowing() || AppOpen().IsShowing();
}

void AdsManager::LoadAllAdsNotReady() {
  using enum AdsFormat;
  for (const AdsFormat format : {Banner, Interstitial, Rewarded, AppOpen, Native, MRec}) {
    Of(format).LoadAllPlacementNotReady();
  }
}

Ref<AdsService> AdsManager::GetAdsService(std::string_view serviceId) {
  for (const Ref<AdsService> service : ListAdsService()) {
    // The list can hold null entries, which `StartUp` logs but leaves in place, so each is checked
    // before use.
    if (service && service->ServiceId() == serviceId) return service;
  }
  return nullptr;
}

bool AdsManager::IsInitialized() { return Run().isInitialized; }

WaitToken<> AdsManager::WaitInitialized() { return FinishedIf(IsInitialized(), Run().initialized); }

Action AdsManager::OnInitialized(Action callback) {
  WaitInitialized().OnFinish(callback);
  return callback;
}

WaitToken<> AdsManager::WaitHasInstance() { return FinishedIf(Instance() != nullptr, Run().hasInstance); }

void AdsManager::OnHasInstance(Action callback) { WaitHasInstance().OnFinish(std::move(callback)); }

void AdsManager::Describe(Fields& fields) {
  fields("listAdsService", listAdsService);
  fields("adsCheckingInterval", adsCheckingInterval);
  fields("banner", banner);
  fields("interstitial", interstitial);
  fields("rewarded", rewarded);
  fields("appOpen", appOpen);
  fields("native", native);
  fields("mRec", mRec);
}

// Called for its effect: the token finishes for those who began to wait before the instance was
// there.
void AdsManager::OnBecameInstance() { WaitHasInstance(); }

void AdsManager::OnInstanceStart() { StartTimeline(StartUp()); }

void AdsManager::OnDestroy() {
  // A component that is not the instance must leave the shared tokens alone, since others may be
  // waiting on them.
  if (!IsInstance()) return;
  Run().hasInstance = {};
  Run().initialized = {};
}

Timeline AdsManager::StartUp() {
  co_await EndsOfFrame(5);

  // Every network is started before the first is waited for, so a slow one does not hold up the
  // start of the rest.
  std::vector<std::pair<Ref<AdsService>, WaitToken<bool>>> starting;
  for (const Ref<AdsService> service : listAdsService) {
    if (service) {
      starting.emplace_back(service, service->Initialize());
    } else {
      Log::Error("There is null ads service in the list");
    }
  }
  for (const auto& [service, started] : starting) {
    // The id is taken before the wait, because the service may be destroyed during it and the log
    // line below still needs a name.
    const std::string serviceId = service ? service->ServiceId() : "";
    // A destroyed service may never finish its token, so its end also ends the wait.
    co_await Until([&] { return started.IsFinished() || !service; });
    if (Succeeded(started)) continue;
    // The loop runs over `starting`, so erasing from `listAdsService` does not disturb it.
    std::erase(listAdsService, service);
    Log::Error("AdsService {} init failed -> remove", serviceId);
  }
  // The flag comes first: `WaitInitialized` reads it to decide whether to finish the token.
  Run().isInitialized = true;
  WaitInitialized();

  co_await RealSeconds(1);
  // The interval is read once, so a later change of the field has no effect on this loop. A
  // setting of 0.2 gives 1 second, and 10 stays 10.
  for (const float interval = std::max(adsCheckingInterval, 1.0F);;) {
    // An exception that escaped here would end the timeline, and the reloading with it.
    Log::Guard(LoadAllAdsNotReady);
    co_await RealSeconds(interval);
  }
}

}  // namespace rq::Norvo::AdsSystem

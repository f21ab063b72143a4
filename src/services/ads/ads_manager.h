#pragma once

#include "base/errors.h"
#include "services/ads/managers/preloaded_ads_manager.h"
#include "services/ads/managers/view_ads_manager.h"
#include "services/run_long_component.h"

namespace rq::Norvo::AdsSystem {

/// Where the game asks for advertisements. It starts the networks and keeps their advertisements loaded.
///
///     const auto ad = AdsManager::Rewarded().Show("rovat_crazy_mode", "add_bullet");
///     co_await ad;
///     if (ad.Result() == ShowRewardedResult::Finished) ...
class AdsManager final : public RunLongComponent<AdsManager> {
 public:
  /// The formats' managers. Each throws `NullReferenceError` without an instance.
  static InterstitialAdsManager& Interstitial() { return Instance()->interstitial; }
  static RewardedAdsManager& Rewarded() { return Instance()->rewarded; }
  static AppOpenAdsManager& AppOpen() { return Instance()->appOpen; }
  static BannerAdsManager& Banner() { return Instance()->banner; }
  static MRecAdsManager& MRec() { return Instance()->mRec; }
  static NativeAdsManager& Native() { return Instance()->native; }
  static SubAdsManager& Of(AdsFormat format);

  /// There even before an instance is.
  static const AdsManagerEvents& Events();

  static bool IsShowingAnyFullScreenAds();
  static void LoadAllAdsNotReady();
  /// Seconds since launch.
  static double CurrentRealTime() { return Time::RealNow(); }

  /// The networks in order of preference, without those that failed to start.
  static const std::vector<Ref<AdsService>>& ListAdsService() { return Instance()->listAdsService; }
  /// The first network with that id, if any.
  static Ref<AdsService> GetAdsService(std::string_view serviceId);

  /// The same as a `T`. Throws `InvalidCastError` when it is something else.
  template <class T>
  static Ref<T> GetAdsService(std::string_view serviceId) {
    const Ref<AdsService> service = GetAdsService(serviceId);
    if (service && !service.As<T>()) throw InvalidCastError("The ads service is of another type");
    return service.As<T>();
  }

  /// The first network that is a `T`, if any.
  template <class T>
  static Ref<T> GetAdsService() {
    for (const Ref<AdsService> service : ListAdsService()) {
      if (const Ref<T> found = service.As<T>()) return found;
    }
    return nullptr;
  }

  /// Whether every network's start-up has ended, well or badly.
  static bool IsInitialized();
  static WaitToken<> WaitInitialized();
  static Action OnInitialized(Action callback);

  static WaitToken<> WaitHasInstance();
  static void OnHasInstance(Action callback);

  void Describe(Fields& fields) override;

 private:
  friend class SubAdsManager;

  void OnBecameInstance() override;
  void OnInstanceStart() override;
  void OnDestroy() override;

  Timeline StartUp();

  std::vector<Ref<AdsService>> listAdsService;
  float adsCheckingInterval = 10;  ///< Real seconds between reloads; at least one is taken.
  BannerAdsManager banner{*this};
  InterstitialAdsManager interstitial{*this};
  RewardedAdsManager rewarded{*this};
  AppOpenAdsManager appOpen{*this};
  NativeAdsManager native{*this};
  MRecAdsManager mRec{*this};
};

}  // namespace rq::Norvo::AdsSystem

namespace rq {

using Norvo::AdsSystem::AdsManager;
using Norvo::AdsSystem::ShowInterstitialResult;
using Norvo::AdsSystem::ShowRewardedResult;

}  // namespace rq

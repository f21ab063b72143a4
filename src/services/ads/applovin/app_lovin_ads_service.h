#pragma once

#include "sdk/max_sdk.h"
#include "services/ads/networks/ads_service.h"

namespace rq::Norvo::AdsSystem::AdsServices::AppLovin {

/// AppLovin MAX, which serves every format but native. Its start-up includes asking the player for consent.
class AppLovinAdsService final : public AdsService {
 public:
  using InitializedCallback = Callback<void(const MaxSdk::Configuration&)>;

  AppLovinAdsService();

  /// Starts the SDK, or joins the start-up under way, in which case the callback is dropped. The token finishes once
  /// the consent step is over, and is faulted when the SDK or that step throws, or when the SDK has not answered in
  /// `kStartUpSeconds`. The consent step itself waits for the player as long as it takes.
  WaitToken<MaxSdk::Configuration> InitializeFromExternal(InitializedCallback callBackWhenInitialized = nullptr);

  void Describe(Fields& fields) override;

 private:
  WaitToken<bool> ExecuteInitialize() override;

  void StartSdk(InitializedCallback callback);
  void FollowRevenue();
  static Timeline GiveUpUnlessAnswered(Ref<AppLovinAdsService> self);
  static Timeline ConsentStep(Ref<AppLovinAdsService> self, MaxSdk::Configuration configuration,
                              InitializedCallback callback);

  std::string sdkKey;
  bool isStarted = false;
  bool sdkAnswered = false;
  WaitToken<MaxSdk::Configuration> initializeExternalWt;
  WaitToken<bool> initializeWt;
  std::vector<MaxSdk::Subscription> revenueSubscriptions;
};

}  // namespace rq::Norvo::AdsSystem::AdsServices::AppLovin

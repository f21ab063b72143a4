#pragma once

#include "services/ads/networks/ads_service.h"

namespace rq::Norvo::AdsSystem::AdsServices::Fake {

class FakeAdsAppOpenUI;
class FakeAdsBannerUI;
class FakeAdsFullScreenUI;

/// `OnlyOnEditor` is off in the built game.
BOOST_DEFINE_ENUM_CLASS(FakeAdsActiveMode, Off, On, OnlyOnEditor)
/// `Silent` ends interstitials and rewarded advertisements at once, without a view.
BOOST_DEFINE_ENUM_CLASS(FakeAdsShowMode, Normal, Silent)

/// A network for testers: it serves all six formats with placeholders, and needs no SDK.
class FakeAdsService final : public AdsService {
 public:
  static constexpr const char* id = "fake";

  FakeAdsService();

  /// Whether it offers advertisements, of whatever format and placement.
  bool IsReady() const;

  /// Each makes its view on first use. When the template is missing, it logs that and gives nothing.
  Ref<FakeAdsFullScreenUI> FullScreenUI();
  Ref<FakeAdsAppOpenUI> AppOpenUI();
  Ref<FakeAdsBannerUI> BannerUI();
  bool HasFakeAdsBannerUiInstance() const { return fakeAdsBannerUI != nullptr; }

  void Describe(Fields& fields) override;

  FakeAdsActiveMode activeMode = FakeAdsActiveMode::OnlyOnEditor;
  FakeAdsShowMode showMode = FakeAdsShowMode::Normal;
  /// Real seconds before a full-screen view, the banner and native content appear.
  float delayShowAds = 0.5F;
  float delayShowBanner = 1;
  float delayShowNative = 1;

 private:
  WaitToken<bool> ExecuteInitialize() override { return WaitToken<bool>::CreateHasResulted(true); }

  Ref<FakeAdsFullScreenUI> fakeAdsFullScreenUI;
  Ref<FakeAdsBannerUI> fakeAdsBannerUI;
  Ref<FakeAdsAppOpenUI> fakeAdsAppOpenUI;
};

}  // namespace rq::Norvo::AdsSystem::AdsServices::Fake
